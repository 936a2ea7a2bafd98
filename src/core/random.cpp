#include "core/random.h"

#include "core/clock.h"

u32 RandSeed = 0;

i32 Random(i32 n) {
  RandSeed = RandSeed * 134775813u + 1u;
  if (n <= 0) return 0;
  return static_cast<i32>((static_cast<std::uint64_t>(static_cast<u32>(n)) * RandSeed) >> 32);
}

void Randomize() { RandSeed = GameClock().MillisecondOfDay(); }
