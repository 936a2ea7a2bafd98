#include "rules/moves.h"

#include <algorithm>
#include <cstdlib>

#include "rules/objectives.h"
#include "rules/overlays.h"
#include "rules/ports.h"
#include "rules/screen.h"
#include "rules/sweeps.h"
#include "rules/turns.h"
#include "state/aistate.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/unittypes.h"
#include "state/units.h"

namespace {

constexpr i32 kStepPauseMs = 18;
constexpr i32 kAfterMovePauseMs = 200;
constexpr i32 kBeforeStrikePauseMs = 200;
constexpr i32 kAfterVanishPauseMs = 900;
constexpr u8 kCorvette = 20;
constexpr u8 kFrigate = 30;

struct Step {
  i32 dx, dy;
  u8 heading;
};
// The order in which BuildPath tries the neighbours of a node.
constexpr Step kOrthogonal[4] = {{0, -1, 6}, {0, 1, 2}, {-1, 0, 4}, {1, 0, 0}};
constexpr Step kDiagonal[4] = {{-1, -1, 5}, {1, -1, 7}, {-1, 1, 3}, {1, 1, 1}};

bool IsComputerUnitCode(MapCell v) { return v > EnemyUnitBase; }

// A diagonal step in direction h passes corner (h + 1) / 2 of the cell it enters.
bool CornerBlocksStep(i32 x, i32 y, u8 heading) {
  DecodeOverlay(x, y);
  const u8 corner = static_cast<u8>((heading + 1) / 2);
  for (long i = 1; i <= 2; ++i)
    if (OverlayInfo[i].Code != 0 && OverlayInfo[i].Corner == corner) return true;
  return false;
}

// The middle of the speed square's edge nearest to a target outside it (integer halves
// truncated toward zero, as the order was given).
void ClampIntoSpeedSquare(const UnitRecord& unit, i32& cx, i32& cy) {
  const i32 s = StepsOfSpeed(unit.Speed);
  const i32 xmin = ClampMapX(unit.X - s), xmax = ClampMapX(unit.X + s);
  const i32 ymin = ClampMapY(unit.Y - s), ymax = ClampMapY(unit.Y + s);
  const i32 tx = unit.X2, ty = unit.Y2;
  cx = tx;
  cy = ty;
  if (tx >= xmin && tx <= xmax && ty >= ymin && ty <= ymax) return;
  const i32 dx = std::abs(tx - unit.X), dy = std::abs(ty - unit.Y);
  if (dy <= dx) {
    cx = std::abs(xmin - tx) <= std::abs(xmax - tx) ? xmin : xmax;
    cy = std::clamp(unit.Y + (ty - unit.Y) / 2, ymin, ymax);
  } else {
    cy = std::abs(ymin - ty) <= std::abs(ymax - ty) ? ymin : ymax;
    cx = std::clamp(unit.X + (tx - unit.X) / 2, xmin, xmax);
  }
}

bool Reachable(i32 dx, i32 dy) { return ReachGrid.InRange(dx, dy) && ReachGrid(dx, dy) == 1; }

// Gives back the cell a unit leaves: what it covered comes back. A unit that another one
// stands on (a plane back over a ship) slips out from under it and the top one stays.
void LeaveCell(u16 id, i32 x, i32 y) {
  GiveBackCell(id, x, y);
  TheScreen().RedrawCell(x, y);
}

bool NearMiniMapFrameEdge(i32 v, i32 origin) {
  return (v >= origin && v <= origin + 2) || (v >= origin + 12 && v <= origin + 16);
}


// A computer aircraft strikes around its strike cell from where it stands; when seen it
// vanishes for the strike and shows again after.
void StrikeFromTheAir(u16 id) {
  UnitRecord& plane = OBJ[id];
  const bool seen = plane.VID == 1;
  if (seen) {
    TheScreen().Pause(kBeforeStrikePauseMs);
    plane.VID = 0;
    TheScreen().RedrawCell(plane.X, plane.Y);
    TheScreen().Pause(kAfterVanishPauseMs);
  }
  SweepAroundUnit(id, true);
  if (seen) {
    plane.VID = 1;
    TheScreen().RedrawCell(plane.X, plane.Y);
  }
}

}  // namespace

i32 PathLength(const MovePath& path) {
  for (i32 i = MaxPathSteps; i >= 1; --i)
    if (path[i].x != 0) return i;
  return 0;
}

bool IsCellInView(i32 x, i32 y) {
  return ViewOriginX < x && x <= ViewOriginX + ViewColumns && ViewOriginY < y && y <= ViewOriginY + ViewRows;
}

i32 ClampMapX(i32 v) { return v <= 0 ? 1 : (v > MapWidth ? MapWidth : v); }
i32 ClampMapY(i32 v) { return v <= 0 ? 1 : (v > MapHeight ? MapHeight : v); }

bool PassesSpacingRule(u16 id, i32 x, i32 y) {
  const UnitRecord& unit = OBJ[id];
  if (IsPlayerUnitId(id) || unit.STANJE == AiStateToPort || unit.TIP == kCorvette || unit.TIP == kFrigate) return true;
  for (i32 cx = x - 1; cx <= x + 1; ++cx)
    for (i32 cy = y - 1; cy <= y + 1; ++cy) {
      if (!OnMap(cx, cy)) continue;
      const MapCell v = GM(cx, cy);
      if (IsComputerUnitCode(v) && v != id && v != id + SternOffset) return false;
    }
  return true;
}

NearestCell FindNearestFreeReachable(u16 id, i32 cx, i32 cy) {
  const UnitRecord& unit = OBJ[id];
  const i32 dx = cx - unit.X, dy = cy - unit.Y, s = StepsOfSpeed(unit.Speed);
  if (Reachable(dx, dy) && PassesSpacingRule(id, cx, cy))
    return {static_cast<u8>(cx), static_cast<u8>(cy), 0};
  for (i32 r = 1; r <= 2 * s + 1; ++r) {
    // A side that would leave the speed square is cut back to the point's own column or row.
    const i32 loX = std::abs(dx - r) > s ? 0 : -r, hiX = std::abs(dx + r) > s ? 0 : r;
    const i32 loY = std::abs(dy - r) > s ? 0 : -r, hiY = std::abs(dy + r) > s ? 0 : r;
    for (i32 i = loX; i <= hiX; ++i)
      for (i32 j = loY; j <= hiY; ++j)
        if (Reachable(dx + i, dy + j) && PassesSpacingRule(id, cx + i, cy + j))
          return {static_cast<u8>(cx + i), static_cast<u8>(cy + j), r};
  }
  return {};
}

void ClampMoveTarget(u16 id) {
  ReachGrid.Fill(0);
  ComputeMoveRange(id, ReachMode);
  UnitRecord& unit = OBJ[id];
  i32 cx = 0, cy = 0;
  ClampIntoSpeedSquare(unit, cx, cy);
  const NearestCell cell = FindNearestFreeReachable(id, cx, cy);
  unit.X2 = cell.x;
  unit.Y2 = cell.y;
}

void ExpandPathNode(PathSearch& search, i32 node, bool diagonal) {
  const PathNode from = search.nodes[node];
  for (const Step& step : diagonal ? kDiagonal : kOrthogonal) {
    const i32 x = from.x + step.dx, y = from.y + step.dy;
    const i32 ox = x - search.startX, oy = y - search.startY;
    if (!OnMap(x, y) || !ReachGrid.InRange(ox, oy) || search.visited(ox, oy) != 0) continue;
    if (ReachGrid(ox, oy) != 1) continue;
    if (diagonal && CornerBlocksStep(x, y, step.heading)) continue;
    search.visited(ox, oy) = 1;
    search.nodes[search.count] = PathNode{static_cast<u8>(x), static_cast<u8>(y), node, step.heading};
    ++search.count;
  }
}

void BuildPath(i32 x, i32 y, i32 x2, i32 y2, u8 speed, MovePath& path) {
  path.Fill(PathStep{});
  path[0] = PathStep{static_cast<u8>(x), static_cast<u8>(y), 0};
  PathSearch search;
  search.startX = x;
  search.startY = y;
  search.visited(0, 0) = 1;
  search.nodes[0] = PathNode{static_cast<u8>(x), static_cast<u8>(y), 0, 0};
  search.count = 1;
  i32 first = 0, last = 0;  // the frontier: nodes first..last
  for (i32 level = 0; level < StepsOfSpeed(speed) && first <= last; ++level) {
    for (i32 n = first; n <= last; ++n) ExpandPathNode(search, n, OrthogonalSteps);
    for (i32 n = first; n <= last; ++n) ExpandPathNode(search, n, DiagonalSteps);
    first = last + 1;
    last = search.count - 1;
  }
  i32 target = 0;
  for (i32 n = 1; n < search.count && target == 0; ++n)
    if (search.nodes[n].x == x2 && search.nodes[n].y == y2) target = n;
  if (target == 0) return;
  MovePath reversed("MovePath");
  i32 steps = 0;
  for (i32 n = target; n != 0 && steps < MaxPathSteps; n = search.nodes[n].parent) {
    ++steps;
    reversed[steps] = PathStep{search.nodes[n].x, search.nodes[n].y, search.nodes[n].heading};
  }
  for (i32 i = 1; i <= steps; ++i) path[i] = reversed[steps + 1 - i];
  path[0].heading = path[1].heading;
}

void MoveOneStep(u16 id, i32 oldX, i32 oldY, i32 newX, i32 newY, u8 heading, bool stern) {
  if (newX == 0 || newY == 0) return;
  UnitRecord& unit = OBJ[id];
  const bool player = IsPlayerUnitId(id);
  const bool twoCellBow = !stern && IsTwoCellType(unit.TIP);
  // The frame is drawn in not-XOR and the cell update would damage it where they meet.
  const bool frameErased = player && (NearMiniMapFrameEdge(oldX, ViewOriginX) || NearMiniMapFrameEdge(oldY, ViewOriginY));
  if (frameErased) TheScreen().DrawMiniMapFrame(ViewOriginX, ViewOriginY);
  const bool shownOnMiniMap = player || unit.VID != 0 || FogOfWar == 0;
  if (twoCellBow && unit.Heading % 2 == 1) UpdateDiagonalOverlay(id, RemoveOverlay);
  unit.Heading = heading;
  const MapCell code = GM(newX, newY);
  LeaveCell(id, oldX, oldY);
  GM(newX, newY) = id;
  unit.POZADINA = code;
  unit.X = static_cast<u8>(newX);
  unit.Y = static_cast<u8>(newY);
  if (IsCellInView(newX, newY) && unit.VID > 0) TheScreen().RedrawCell(newX, newY);
  // The mini-map paints the unit from the map word, so it follows the map update.
  if (shownOnMiniMap) TheScreen().UpdateMinimapCell(oldX, oldY, newX, newY);
  if (frameErased) TheScreen().DrawMiniMapFrame(ViewOriginX, ViewOriginY);
  if (twoCellBow && unit.Heading % 2 == 1) UpdateDiagonalOverlay(id, AddOverlay);
}

namespace {

// Steps 1..n of the path; the stern of a two-cell ship follows into the cell the bow has
// just left. Only a player's ship is paced, and only in the final build.
void WalkPath(u16 id, const MovePath& path, i32 n) {
  const bool twoCell = IsTwoCellType(OBJ[id].TIP);
  const bool paced = IsPlayerUnitId(id) && !IsAircraftType(OBJ[id].TIP) && GFINALE == 1;
  for (i32 i = 1; i <= n; ++i) {
    const UnitRecord& bow = OBJ[id];
    MoveOneStep(id, bow.X, bow.Y, path[i].x, path[i].y, path[i].heading, BowStep);
    if (twoCell) {
      const u16 sternId = static_cast<u16>(id + SternOffset);
      const UnitRecord& stern = OBJ[sternId];
      MoveOneStep(sternId, stern.X, stern.Y, path[i - 1].x, path[i - 1].y, path[i].heading, SternStep);
    }
    if (paced && i < n) TheScreen().Pause(kStepPauseMs);
  }
}

// Brings the unit to its order's target when it may move at all.
void ExecuteMoveOrder(u16 id) {
  UnitRecord& unit = OBJ[id];
  if (unit.X2 == unit.X && unit.Y2 == unit.Y) {  // STAND
    ShowMoveRange(id, false);
    return;
  }
  if (IsPortArtilleryType(unit.TIP) || unit.STANJE == AiStateHold) return;
  if (IsPlayerUnitId(id) && GroupMode == 0) ShowMoveRange(id, false);
  ClampMoveTarget(id);
  if (unit.X2 == 0 || unit.Y2 == 0) return;
  MovePath path("MovePath");
  BuildPath(unit.X, unit.Y, unit.X2, unit.Y2, unit.Speed, path);
  const i32 n = PathLength(path);
  if (n == 0) return;
  if (IsPlayerUnitId(id)) {
    TheScreen().PlaySound(unit.TIP);
    if (id == GMARKobj) TheScreen().DrawUnitInfo(id, 1);
  }
  WalkPath(id, path, n);
}

// Transports and auxiliaries carry no sensors; an escort on its goal port is about to
// leave the map.
bool EscortAtGoalPort(u16 id) { return Objectives[1].Kind == KindEscort && IsEscortAtGoalPort(id); }

bool SweepsAfterMove(u16 id) {
  const u8 type = OBJ[id].TIP;
  if (IsTransporterType(type) || IsAuxiliaryType(type)) return false;
  return !(IsPlayerUnitId(id) && EscortAtGoalPort(id));
}

// The port and objective rules after a move: the mover may take ports, a computer ship may
// become the garrison of its zone's port early in a conquest, an escort may be delivered.
void RunPortRules(u16 id) {
  const bool player = IsPlayerUnitId(id);
  CheckPortCapture(id, player ? PortOwnerComputer : PortOwnerPlayer);
  const u8 kind = Objectives[1].Kind;
  if (!player && OBJ[id].STANJE != AiStateHold && kind == KindConquer && GVREME < 4) CheckUnitOnZonePort(id);
  if (player && EscortAtGoalPort(id)) DeliverEscortedUnit(id);
}

void FinishMove(u16 id) {
  const bool player = IsPlayerUnitId(id);
  const bool swept = SweepsAfterMove(id);
  if (swept) SweepAroundUnit(id, true);
  if (player) {
    TheScreen().Pause(kAfterMovePauseMs);  // the sweep's range circle stays this long
    ShowRangeCircle = 0;
  }
  if (swept) TheScreen().ToggleRangeCircle(id);
  RunPortRules(id);
  OBJ[id].X2 = 0;
  OBJ[id].Y2 = 0;
  if (player) CheckMissionOutcome();
  if (GameOver) {
    EndMission();
    return;
  }
  if (player && GroupMode == 0) SelectNextUnit();
}

}  // namespace

void MoveUnit(u16 id) {
  if (id == 0) return;
  UnitRecord& unit = OBJ[id];
  unit.Acted = 1;
  TheScreen().EnableRepairButton(false);
  if (IsPlayerUnitId(id)) TheScreen().DrawShipStatusStrip();
  else HoveredEnemy = 0;
  if (IsAircraftType(unit.TIP)) {
    if (IsPlayerUnitId(id)) {
      unit.X3 = unit.X;
      unit.Y3 = unit.Y;
    } else {
      StrikeFromTheAir(id);
      return;
    }
  }
  ExecuteMoveOrder(id);
  FinishMove(id);
}
