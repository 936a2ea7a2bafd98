#include "core/random.h"

#include "core/clock.h"

u32 RandSeed = 0;

i32 Random(i32 n) {
  RandSeed = RandSeed * 134775813u + 1u;
  if (n <= 0) return 0;
  return static_cast<i32>((static_cast<std::uint64_t>(static_cast<u32>(n)) * RandSeed) >> 32);
}

void Randomize() { RandSeed = GameClock().MillisecondOfDay(); }

namespace {
bool reseededBefore = false;
u32 lastReseed = 0;     // the seed the last reseeded draw started from
u32 afterLastDraw = 0;  // the generator just after that draw
}  // namespace

i32 RandomReseeded(i32 n) {
  Randomize();
  const u32 seed = RandSeed;
  if (reseededBefore && seed == lastReseed) RandSeed = afterLastDraw;
  reseededBefore = true;
  lastReseed = seed;
  const i32 r = Random(n);
  afterLastDraw = RandSeed;
  return r;
}
