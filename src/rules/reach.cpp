/*
 * Spreads outward from a unit's cell one step at a time: ComputeMoveRange keeps two frontiers, and
 * ExpandReachCell fills the next from the cells of the current one. An accepted cell is marked at
 * once, in ReachGrid or by the highlight digit of its map code, and that mark also keeps it from
 * being added twice. HideMoveRange must therefore clear an old highlight before a new one is
 * shown, or the search skips the cells still lit.
 */
#include "rules/reach.h"

#include "rules/screen.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/unittypes.h"
#include "state/units.h"

RangeArray2D<u8, -MaxReach, MaxReach, -MaxReach, MaxReach> ReachGrid("ReachGrid");

namespace {

constexpr u8 kHighlightDigit = 5;

// The code of the terrain in `info` with the highlight on or off.
MapCell WithHighlight(const CellInfoRecord& info, bool on) {
  // The tens digit carries both values: picture 12, state 1 and overlay count 2 give 1262 when lit
  // and 1212 when not.
  const i32 digit = info.SearchState + (on ? kHighlightDigit : 0);
  return static_cast<MapCell>(info.Picture * 100 + digit * 10 + info.OverlayCount);
}

// Unseen computer units do not stop the highlight: the player does not know they are there.
bool HoldsPassableUnit(MapCell v, u8 mode) {
  if (v <= PlayerUnitBase) return true;
  return mode == HighlightMode && v > EnemyUnitBase && OBJ[v].VID == 0;
}

// The corner of the source cell that a diagonal step (dx, dy) passes.
u8 CornerOfStep(i32 dx, i32 dy) {
  // Holds for diagonal steps only: (-1, -1) gives 1, (1, -1) gives 2, (1, 1) gives 3 and (-1, 1)
  // gives 4.
  if (dy < 0) return dx < 0 ? 1 : 2;
  return dx > 0 ? 3 : 4;
}

bool DiagonalBlocked(i32 x, i32 y, i32 dx, i32 dy, u8 mode) {
  DecodeOverlay(x, y);
  const u8 corner = CornerOfStep(dx, dy);
  for (long i = 1; i <= 2; ++i) {
    const OverlayPart& part = OverlayInfo[i];
    if (part.Code == 0 || part.Corner != corner) continue;
    // A hidden part stops the real reach but not the highlight.
    if (mode == ReachMode || part.Hidden == 0) return true;
  }
  return false;
}

void Append(ReachFrontier& frontier, i32 x, i32 y) {
  const i32 n = frontier[0].x + 1;
  frontier[n] = ReachCell{static_cast<i16>(x), static_cast<i16>(y)};
  frontier[0].x = static_cast<i16>(n);
}

}  // namespace

void ShowMoveRange(u16 id, bool show) {
  if (show) ComputeMoveRange(id, HighlightMode);
  else HideMoveRange(id);
}

void ComputeMoveRange(u16 id, u8 mode) {
  ReachGrid.Fill(0);
  const UnitRecord& unit = OBJ[id];
  if (unit.X == 0 || unit.Y == 0) return;  // not on the map: nothing is near it
  ReachFrontier current("ReachFrontier");
  ReachFrontier next("ReachFrontier");
  Append(current, unit.X, unit.Y);
  for (i32 level = 0; level < StepsOfSpeed(unit.Speed); ++level) {
    // This also resets the count in element 0; otherwise new cells would be added behind those of
    // an earlier level.
    next.Fill(ReachCell{});
    for (i32 i = 1; i <= current[0].x; ++i) ExpandReachCell(id, mode, current[i].x, current[i].y, next);
    current = next;
  }
}

void ExpandReachCell(u16 id, u8 mode, i32 x, i32 y, ReachFrontier& next) {
  const UnitRecord& unit = OBJ[id];
  for (i32 dx = -1; dx <= 1; ++dx)
    for (i32 dy = -1; dy <= 1; ++dy) {
      const i32 cx = x + dx, cy = y + dy;
      if ((dx == 0 && dy == 0) || !OnMap(cx, cy)) continue;
      if (!HoldsPassableUnit(GM(cx, cy), mode)) continue;
      const i32 ox = cx - unit.X, oy = cy - unit.Y;
      // A cell past the window is past every level the window holds.
      if (!ReachGrid.InRange(ox, oy)) continue;
      DecodeCell(cx, cy);
      // Copied because DiagonalBlocked decodes another cell before WithHighlight uses these
      // values.
      const CellInfoRecord info = CellInfo;
      if (mode == HighlightMode ? info.Highlight != 0 : ReachGrid(ox, oy) == 1) continue;
      if (info.IsLand && !IsAircraftType(unit.TIP)) continue;
      if (dx != 0 && dy != 0 && DiagonalBlocked(x, y, dx, dy, mode)) continue;
      Append(next, cx, cy);
      if (mode == ReachMode) {
        ReachGrid(ox, oy) = 1;
      } else {
        TerrainCodeSlot(cx, cy) = WithHighlight(info, true);
        TheScreen().RedrawCell(cx, cy);
      }
    }
}

void HideMoveRange(u16 id) {
  const UnitRecord& unit = OBJ[id];
  if (unit.X == 0 || unit.Y == 0) return;
  const i32 s = StepsOfSpeed(unit.Speed);
  // No path of s steps leaves this square; speed 3 gives 7 x 7 cells. The unit must still stand
  // where its range was shown.
  for (i32 dx = -s; dx <= s; ++dx)
    for (i32 dy = -s; dy <= s; ++dy) {
      const i32 cx = unit.X + dx, cy = unit.Y + dy;
      if (!OnMap(cx, cy)) continue;
      DecodeCell(cx, cy);
      if (CellInfo.Highlight == 0) continue;
      TerrainCodeSlot(cx, cy) = WithHighlight(CellInfo, false);
      TheScreen().RedrawCell(cx, cy);
    }
}
