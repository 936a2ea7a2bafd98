#pragma once
// The game's random generator: a 32-bit linear congruential generator,
// seed := seed * 134775813 + 1, where a draw below n is the high 32 bits of n * seed.
#include "core/types.h"

extern u32 RandSeed;

// A number in 0..n-1 (0 for n <= 0).
i32 Random(i32 n);
// Reseeds from the millisecond of the day of the game clock.
void Randomize();
