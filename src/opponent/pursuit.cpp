#include "opponent/pursuit.h"

#include "opponent/aitables.h"
#include "opponent/zonechanges.h"
#include "rules/moves.h"
#include "rules/objectives.h"
#include "state/aistate.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/units.h"
#include "state/unittypes.h"

namespace {

// The entries of SpiralOffsets that make up each approach ring around a target.
struct Ring {
  long first, last;
};
constexpr Ring Rings[5] = {{2, 5}, {6, 9}, {10, 13}, {14, 21}, {22, 37}};

enum PursuitPass { AircraftPass = 1, WarshipPass = 2, OtherPass = 3 };

int PassOf(u8 type) {
  if (IsAircraftType(type)) return AircraftPass;
  if (type >= 10 && type <= 79) return WarshipPass;
  return OtherPass;
}

bool IsEscortPursuer(u8 type) { return type == 20 || type == 23 || type == 26 || type == 30; }

bool MayTakeCell(const UnitRecord& unit, i32 x, i32 y) {
  if (!OnMap(x, y) || GM(x, y) >= PlayerUnitBase) return false;
  if (!IsAircraftType(unit.TIP)) {
    DecodeCell(x, y);
    if (CellInfo.IsLand) return false;
  }
  const i32 dx = x - unit.X, dy = y - unit.Y;
  return dx * dx + dy * dy <= unit.Speed * unit.Speed;
}

// Unit `id` may join the pursuit of the player unit on (x, y); the approach cell it takes.
ApproachCell JoiningCell(u16 id, int pass, i32 x, i32 y) {
  const UnitRecord& unit = OBJ[id];
  if (PassOf(unit.TIP) != pass || unit.STANJE == AiStateToPort || unit.X == 0 || unit.Active == 0 || unit.Acted != 0)
    return {};
  if (CanReachTarget(id, x, y) == 0) return {};
  return FindApproachCell(id, x, y);
}

// One pass: the first unit in id order that can join moves, and the scan starts again,
// since its move may have freed or taken cells. Every restart follows the move of a unit
// that had not acted, so the pass ends.
void RunPass(u16 p, int pass) {
  bool moved = true;
  while (moved && OBJ[p].X != 0 && GameOver == 0) {
    moved = false;
    for (u16 id = EnemyUnitBase + 1; id <= LastComputerUnitId(); ++id) {
      const ApproachCell cell = JoiningCell(id, pass, OBJ[p].X, OBJ[p].Y);
      if (cell.x == 0) continue;
      UnitRecord& unit = OBJ[id];
      unit.X2 = static_cast<u8>(cell.x);
      unit.Y2 = static_cast<u8>(cell.y);
      if (IsAircraftType(unit.TIP)) {
        unit.X3 = unit.X2;
        unit.Y3 = unit.Y2;
      }
      MoveUnit(id);
      // A unit on its way to a zone measures its progress again from where the chase left it.
      RestartZoneVoyage(id);
      moved = true;
      break;
    }
  }
}

}  // namespace

int LastApproachRing(u8 type) {
  if (IsEscortPursuer(type)) return 1;
  if (IsSubmarineType(type) || (type >= 40 && type <= 49) || (type >= 80 && type <= 83)) return 2;
  if ((type >= 50 && type <= 59) || (type >= 86 && type <= 89)) return 3;
  if (type >= 60 && type <= 69) return 4;
  if (IsCarrierType(type)) return 5;
  // Transports, auxiliaries, the remaining aircraft and the other types come alongside only.
  return 1;
}

i32 CanReachTarget(u16 u, i32 x, i32 y) {
  const UnitRecord& unit = OBJ[u];
  const i32 d = RoundedDistance(unit.X, unit.Y, x, y);
  return d + 1 <= unit.Speed + unit.Range ? d : 0;
}

ApproachCell FindApproachCell(u16 u, i32 x, i32 y) {
  const UnitRecord& unit = OBJ[u];
  const int last = LastApproachRing(unit.TIP);
  for (int ring = 1; ring <= last; ++ring)
    for (long e = Rings[ring - 1].first; e <= Rings[ring - 1].last; ++e) {
      const i32 cx = x + SpiralOffsets[e].dx, cy = y + SpiralOffsets[e].dy;
      if (MayTakeCell(unit, cx, cy)) return {cx, cy};
    }
  return {};
}

void ChaseSpottedUnit(u16 p) {
  if (!OBJ.InRange(p) || !IsPlayerUnitId(p) || OBJ[p].X == 0) return;
  for (int pass = AircraftPass; pass <= OtherPass && OBJ[p].X != 0; ++pass) RunPass(p, pass);
}
