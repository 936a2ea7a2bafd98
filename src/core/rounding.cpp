/*
 * Rounds ratios in integer arithmetic and reals through the C library.
 */
#include "core/rounding.h"

#include <cmath>

std::int64_t RoundRatio(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
  std::int64_t p = value * numerator;
  std::int64_t q = p / denominator;
  std::int64_t r = p % denominator;
  // C++ division truncates toward zero: -350 / 100 gives -3 remainder -50, corrected here to -4
  // remainder 50, an even tie that stays -4.
  if (r < 0) {  // floor division
    r += denominator;
    q -= 1;
  }
  if (2 * r > denominator || (2 * r == denominator && (q & 1) != 0)) q += 1;
  return q;
}

// nearbyint follows the current rounding mode, which by default sends halves to even.
std::int64_t RoundReal(double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }
