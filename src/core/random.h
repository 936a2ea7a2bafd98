#pragma once
// The game's random generator: a 32-bit linear congruential generator,
// seed := seed * 134775813 + 1, where a draw below n is the high 32 bits of n * seed.
#include "core/types.h"

extern u32 RandSeed;

// A number in 0..n-1 (0 for n <= 0).
i32 Random(i32 n);
// Reseeds from the millisecond of the day of the game clock.
void Randomize();
// A number in 0..n-1 drawn right after a reseed from the clock, for the draws that the
// game repeats until one fits. A reseed within the millisecond of the last such draw would
// only repeat it (the repeat waited for the clock to move on); the generator goes on from
// that draw instead, so each draw is fresh and none waits.
i32 RandomReseeded(i32 n);
