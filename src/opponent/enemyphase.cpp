#include "opponent/enemyphase.h"

#include <algorithm>
#include <string>

#include "core/random.h"
#include "opponent/aitables.h"
#include "opponent/groups.h"
#include "opponent/pursuit.h"
#include "opponent/zonechanges.h"
#include "rules/moves.h"
#include "rules/objectives.h"
#include "rules/ports.h"
#include "rules/screen.h"
#include "rules/turns.h"
#include "state/aistate.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/units.h"
#include "state/unittypes.h"

namespace {

constexpr i32 PhaseStartPause = 300;
constexpr u8 LanePassesBeforeNewSector = 4;  // more lane ends than these: a new sector
constexpr int StrikeDraws = 1000;

bool Acts(u16 id) {
  const UnitRecord& unit = OBJ[id];
  return unit.Active != 0 && unit.Acted == 0 && GameOver == 0;
}

// The unit sails toward (x, y); a goal off the map (a lane end never found, a goal never
// set) is no goal: the unit stands, sweeps and fires where it is.
void MoveToward(u16 id, i32 x, i32 y) {
  UnitRecord& unit = OBJ[id];
  const bool onMap = OnMap(x, y);
  unit.X2 = static_cast<u8>(onMap ? x : unit.X);
  unit.Y2 = static_cast<u8>(onMap ? y : unit.Y);
  MoveUnit(id);
}

void MoveToGoal(u16 id) { MoveToward(id, OBJ[id].X3, OBJ[id].Y3); }

void RaiseLanePasses(UnitRecord& unit) {
  if (unit.LanePasses < 255) ++unit.LanePasses;
}

// The zone whose sectors unit u's group patrols, and the unit's sector there.
SectorRecord* SectorOfUnit(u16 u, ZoneRecord** zone = nullptr) {
  const UnitRecord& unit = OBJ[u];
  const u8 z = GroupAt(unit.GRUPA) != nullptr ? GroupSectorZone(unit.GRUPA) : 0;
  SectorRecord* sector = SectorAt(z, unit.SEKTOR);
  if (zone != nullptr) *zone = sector != nullptr ? &AiZones[z] : nullptr;
  return sector;
}

bool Near(i32 c, i32 v) { return c >= std::max(v - 3, 0) && c <= v + 3; }

bool WithinStep(i32 a, i32 b, i32 tolerance) { return std::abs(a - b) <= tolerance; }

// ---- the steps of the phase ----

void ResetForPhase() {
  AGONIC.Fill(0);
  for (u16 id = EnemyUnitBase + 1; id <= LastComputerUnitId(); ++id) OBJ[id].Acted = 0;
}

// A computer aircraft strikes around its strike cell; one that never had a strike cell on
// the map strikes around its base instead of a corner of the map.
void KeepStrikeCellOnMap(UnitRecord& unit) {
  if (IsAircraftType(unit.TIP) && !OnMap(unit.X3, unit.Y3)) {
    unit.X3 = unit.X;
    unit.Y3 = unit.Y;
  }
}

void ArtilleryAndHoldersFire() {
  for (u16 id = EnemyUnitBase + 1; id <= LastComputerUnitId(); ++id)
    if (Acts(id) && IsPortArtilleryType(OBJ[id].TIP)) MoveUnit(id);
  for (u16 id = EnemyUnitBase + 1; id <= LastComputerUnitId(); ++id)
    if (Acts(id) && OBJ[id].STANJE == AiStateHold) {
      KeepStrikeCellOnMap(OBJ[id]);
      MoveUnit(id);
    }
}

void PursueSpottedUnits() {
  for (long slot = 1; slot <= AGONIC.kHi && GameOver == 0; ++slot)
    if (AGONIC[slot] != 0) ChaseSpottedUnit(AGONIC[slot]);
}

// A group that has sailed its lanes long enough, or was shot at, takes a new sector; when
// none is free it goes on patrolling the old lanes. A group that has no old lanes (it was
// shot at on its way to a zone) goes on as it was.
void ReplanAfterLanePasses(u16 id) {
  UnitRecord& unit = OBJ[id];
  const u8 s = unit.STANJE;
  if (unit.LanePasses <= LanePassesBeforeNewSector || s == AiStateReplan || s == AiStateToPort || s == AiStateHold)
    return;
  const GroupRecord* group = GroupOfUnit(id);
  if (group == nullptr) return;
  u8 before[4] = {};
  for (long slot = 1; slot <= 4; ++slot)
    if (group->Ships[slot] != 0) before[slot - 1] = OBJ[group->Ships[slot]].STANJE;
  AssignSector(unit.GRUPA);
  if (unit.STANJE == AiStateHold) {
    for (long slot = 1; slot <= 4; ++slot) {
      const u16 ship = group->Ships[slot];
      if (ship == 0) continue;
      OBJ[ship].STANJE = group->Sector != 0 ? static_cast<u8>(AiStatePatrol) : before[slot - 1];
      OBJ[ship].LanePasses = 0;
    }
    return;
  }
  SendGroupToLanes(unit.GRUPA);
}

void FollowState(u16 id) {
  UnitRecord& unit = OBJ[id];
  switch (unit.STANJE) {
    case AiStateToLane:
      MoveToGoal(id);
      CheckLaneArrival(id);
      break;
    case AiStatePatrol:
      NextPatrolEnd(id);
      MoveToGoal(id);
      break;
    case AiStateToZone:
      MoveToGoal(id);
      CheckZoneArrival(id);
      break;
    case AiStateReplan:
      if (GroupOfUnit(id) != nullptr) {
        AssignSector(unit.GRUPA);
        if (unit.STANJE != AiStateHold) SendGroupToLanes(unit.GRUPA);
      }
      MoveToGoal(id);
      break;
    case AiStateToPort: {
      const ZoneRecord* zone = ZoneAt(unit.ZONA);
      const PortRecord* port = zone != nullptr ? PortAt(zone->Port) : nullptr;
      if (port != nullptr) {
        unit.X3 = port->X;
        unit.Y3 = port->Y;
      }
      MoveToGoal(id);
      break;
    }
    default:
      break;  // no behaviour of its own
  }
}

void ActOnItsOwn(u16 id) {
  UnitRecord& unit = OBJ[id];
  if (IsAircraftType(unit.TIP)) {
    AirWander(id);
    MoveUnit(id);
    return;
  }
  if (unit.STANJE < AiStateToZone && ShouldChangeZone(id)) {
    ChooseNewZone(id);
    SendGroupToZone(unit.GRUPA);
  }
  ReplanAfterLanePasses(id);
  FollowState(id);
}

void EveryOtherUnitActs() {
  for (u16 id = EnemyUnitBase + 1; id <= LastComputerUnitId(); ++id) {
    if (!Acts(id)) continue;
    PursueSpottedUnits();
    if (Acts(id)) ActOnItsOwn(id);
  }
}

void RefillFire() {
  for (u16 id = EnemyUnitBase + 1; id <= LastComputerUnitId(); ++id) {
    UnitRecord& unit = OBJ[id];
    if (unit.X != 0) unit.PALJBA = UnitTypes[unit.TIP].Fire;
  }
}

void AgeGroups() {
  for (long g = 1; g <= AiGroupCount && g <= AiGroups.kHi; ++g) {
    GroupRecord& group = AiGroups[g];
    ++group.Age;
    if (group.TurnsInZone < 255) ++group.TurnsInZone;
  }
}

// ---- strike cells ----

struct StrikeOffset {
  i32 dx, dy;
};

StrikeOffset StrikeOffsetOf(i32 speed, i32 d, i32 m, i32 sx, i32 sy) {
  const i32 step = speed / d;
  if (m == 1) return {sx * step, 0};
  if (m == 2) return {0, sx * step};
  return {sx * step, sy * step};
}

bool IsStrikeCell(i32 x, i32 y) {
  if (!OnMap(x, y)) return false;
  DecodeCell(x, y);
  return CellInfo.IsLand == 0;
}

// The first of the 16 cells a draw can give that is water, in the order of the draws.
bool FirstStrikeCell(const UnitRecord& unit, i32& x, i32& y) {
  for (i32 d = 1; d <= 2; ++d)
    for (i32 m = 1; m <= 3; ++m)
      for (i32 sx : {1, -1})
        for (i32 sy : {1, -1}) {
          const StrikeOffset o = StrikeOffsetOf(unit.Speed, d, m, sx, sy);
          if (IsStrikeCell(unit.X + o.dx, unit.Y + o.dy)) {
            x = unit.X + o.dx;
            y = unit.Y + o.dy;
            return true;
          }
        }
  return false;
}

}  // namespace

void CheckLaneArrival(u16 u) {
  UnitRecord& unit = OBJ[u];
  const SectorRecord* sector = SectorOfUnit(u);
  if (sector == nullptr || unit.STANJE != AiStateToLane) return;
  bool arrived = false;
  if (sector->Kind == 'H') arrived = WithinStep(unit.Y, unit.Y3, 1);
  else if (sector->Kind == 'V') arrived = WithinStep(unit.X, unit.X3, 1);
  else if (sector->Kind == 'K') arrived = WithinStep(unit.X, unit.X3, 2) && WithinStep(unit.Y, unit.Y3, 2);
  if (arrived) unit.STANJE = AiStatePatrol;
}

void NextPatrolEnd(u16 u) {
  UnitRecord& unit = OBJ[u];
  ZoneRecord* zone = nullptr;
  const SectorRecord* sector = SectorOfUnit(u, &zone);
  if (sector == nullptr || unit.SINA < 1 || unit.SINA > 3) return;
  const LaneRecord& lane = sector->Lanes[unit.SINA];
  // A lane without water keeps its ends at (0, 0): there is nothing to patrol.
  if (lane.EKS0X == 0 || lane.EKS0Y == 0 || lane.EKS1X == 0 || lane.EKS1Y == 0) return;
  const i32 t = zone->Port != 0 ? 1 : 2;
  const i32 e0x = lane.EKS0X & 0xFF, e0y = lane.EKS0Y & 0xFF, e1x = lane.EKS1X & 0xFF, e1y = lane.EKS1Y & 0xFF;
  bool atFirst = false, atSecond = false;
  if (sector->Kind == 'H') {
    atFirst = unit.X <= e0x + t && Near(unit.Y, e0y);
    atSecond = unit.X >= e1x - t && Near(unit.Y, e1y);
  } else if (sector->Kind == 'V') {
    atFirst = unit.Y <= e0y + t && Near(unit.X, e0x);
    atSecond = unit.Y >= e1y - t && Near(unit.X, e1x);
  } else if (sector->Kind == 'K') {
    atFirst = Near(unit.X, e0x) && Near(unit.Y, e0y);
    atSecond = Near(unit.X, e1x) && Near(unit.Y, e1y);
  }
  if (atFirst) {
    unit.X3 = static_cast<u8>(e1x);
    unit.Y3 = static_cast<u8>(e1y);
    RaiseLanePasses(unit);
  }
  if (atSecond) {
    unit.X3 = static_cast<u8>(e0x);
    unit.Y3 = static_cast<u8>(e0y);
    RaiseLanePasses(unit);
  }
}

void CheckZoneArrival(u16 u) {
  UnitRecord& unit = OBJ[u];
  // A unit that took a port on the way holds it.
  if (unit.STANJE == AiStateHold) return;
  int seaZones = 0;
  for (u8 z = FirstPlayableZone; z <= LastPlayableZone(); ++z)
    if (AiZones[z].Size != 6) ++seaZones;
  if (seaZones == 1) {
    unit.STANJE = AiStateReplan;
    return;
  }
  // A unit that its moves bring no nearer arrives where it stands instead of sailing in
  // place for the rest of the mission.
  const bool nearCentre = WithinStep(unit.X, unit.X3, 3) && WithinStep(unit.Y, unit.Y3, 3);
  if (!nearCentre && !ZoneVoyageStalled(u)) return;
  unit.STANJE = AiStateReplan;
  const ZoneRecord* zone = ZoneAt(unit.ZONA);
  const PortRecord* port = zone != nullptr ? PortAt(zone->Port) : nullptr;
  if (port != nullptr && port->Owner == PortOwnerPlayer) unit.STANJE = AiStateToPort;
}

void AirWander(u16 u) {
  UnitRecord& unit = OBJ[u];
  i32 x = 0, y = 0;
  if (!FirstStrikeCell(unit, x, y)) {
    // No water around: the old strike cell stays.
    KeepStrikeCellOnMap(unit);
    return;
  }
  for (int draw = 0; draw < StrikeDraws; ++draw) {
    const i32 d = RandomReseeded(2) + 1;
    const i32 m = Random(3) + 1;
    const i32 sx = Random(2) == 0 ? 1 : -1;
    const i32 sy = Random(2) == 0 ? 1 : -1;
    const StrikeOffset o = StrikeOffsetOf(unit.Speed, d, m, sx, sy);
    if (IsStrikeCell(unit.X + o.dx, unit.Y + o.dy)) {
      x = unit.X + o.dx;
      y = unit.Y + o.dy;
      break;
    }
  }
  unit.X3 = static_cast<u8>(x);
  unit.Y3 = static_cast<u8>(y);
}

void RunEnemyPhase() {
  Screen& screen = TheScreen();
  screen.Pause(PhaseStartPause);
  // Set while the phase runs, and cleared however it ends, a thrown error included: the
  // selection blink of the game screen waits for it.
  struct PhaseRunning {
    PhaseRunning() { EnemyPhaseRunning = 1; }
    ~PhaseRunning() { EnemyPhaseRunning = 0; }
  } running;
  screen.InsertReportLine("--------------------------End of " + std::to_string(GVREME) + ". turn");
  ResetForPhase();
  ArtilleryAndHoldersFire();
  EveryOtherUnitActs();
  PlanPortAttack();
  PlanPortAttack();
  RefillFire();
  AgeGroups();
}

void InstallOpponent() {
  InstallEnemyPhase(RunEnemyPhase);
  RecallZoneGroupToPortHook = RecallZoneGroupToPort;
}
