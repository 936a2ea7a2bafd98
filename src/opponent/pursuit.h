#pragma once
// The computer's pursuit of the player units its sweeps have spotted: every computer unit
// that has not acted and is near enough takes a free cell beside the target and moves
// there, and its sweep fires at what it finds. Aircraft first, then warships, then the rest.
#include "core/types.h"

struct ApproachCell {
  i32 x = 0, y = 0;  // (0, 0): none
};

// Computer units pursue player unit p, until p has left the map.
void ChaseSpottedUnit(u16 p);
// The rounded distance from unit u to (x, y) when it is below Speed + Range of u (Range as
// the fire-pattern number), else 0.
i32 CanReachTarget(u16 u, i32 x, i32 y);
// The first free cell around (x, y) that unit u may take, searched ring by ring up to the
// last ring of its type and within its Speed; (0, 0) when there is none.
ApproachCell FindApproachCell(u16 u, i32 x, i32 y);
// The last approach ring a unit of `type` searches (1..5).
int LastApproachRing(u8 type);
