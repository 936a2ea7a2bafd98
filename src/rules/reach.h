#pragma once
// What a unit can reach in one move: every cell it can enter in at most Speed steps to
// one of its eight neighbours, without passing a unit, without crossing a diagonal
// two-cell ship and, unless it flies, without entering land. One search serves the
// player's move-range highlight (where unseen computer units do not stop it, so it shows
// what the player believes is free) and the real reach of a moving unit in ReachGrid
// (where every unit and every corner overlay stops it).
#include "core/rangearray.h"
#include "core/types.h"

constexpr u8 HighlightMode = 0;
constexpr u8 ReachMode = 1;

// The widest move the search window holds; a unit with more Speed moves this far.
constexpr i32 MaxReach = 10;
// The number of steps a unit of `speed` may take in one move.
inline i32 StepsOfSpeed(u8 speed) { return speed < MaxReach ? speed : MaxReach; }

// The reach of the unit that is moving, by offset (dx, dy) from its cell, dx first:
// 1 = reachable. The unit's own cell is never 1.
extern RangeArray2D<u8, -MaxReach, MaxReach, -MaxReach, MaxReach> ReachGrid;

struct ReachCell {
  i16 x = 0, y = 0;
};
// One level of the search: the count in element 0 (its x), the cells from 1.
using ReachFrontier = RangeArray<ReachCell, 0, 400>;

// Shows (highlight mode) or hides the move range of unit `id`.
void ShowMoveRange(u16 id, bool show);
// Highlight mode sets the highlight in the codes of the reachable cells and redraws them;
// reach mode fills ReachGrid. Both clear ReachGrid first.
void ComputeMoveRange(u16 id, u8 mode);
// Appends the admissible neighbours of frontier cell (x, y) to `next`, for unit `id`.
void ExpandReachCell(u16 id, u8 mode, i32 x, i32 y, ReachFrontier& next);
// Clears the highlight in every cell of the speed square around the unit and redraws the
// cells it changed.
void HideMoveRange(u16 id);
