#pragma once
// Rounding to the nearest integer with halves to the even neighbour, done on exact
// integers so that decimal products such as 25 x 0.14 round as written (3.5 -> 4,
// 10.5 -> 10), not as their binary approximation.
#include <cstdint>

// round(value * numerator / denominator), halves to even; denominator > 0.
std::int64_t RoundRatio(std::int64_t value, std::int64_t numerator, std::int64_t denominator);

// round(value * hundredths / 100): value x 0.14 is RoundHundredths(value, 14).
inline std::int64_t RoundHundredths(std::int64_t value, std::int64_t hundredths) {
  return RoundRatio(value, hundredths, 100);
}

// Half-to-even rounding of a real value, for the few reals the game keeps (FontScale).
std::int64_t RoundReal(double value);
