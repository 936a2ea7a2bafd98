#include "rules/ports.h"

#include <algorithm>
#include <cstdlib>

#include "rules/objectives.h"
#include "rules/overlays.h"
#include "rules/score.h"
#include "rules/screen.h"
#include "state/aistate.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/units.h"
#include "state/unittypes.h"
#include "state/zones.h"

void (*RecallZoneGroupToPortHook)(u8 port) = nullptr;

namespace {

// A port's owner shows in its picture code: the computer's is the player's + 1 (37/38
// major, 39/40 minor), one step of the picture code being 100 in a cell code.
constexpr i32 OwnerPictureStep = 100;
constexpr i32 AirPlacementReach = 3;

bool CanTakePorts(u8 type) { return (type >= 20 && type <= 79) || type >= 100; }

bool ConquestOrDefence() {
  const u8 kind = Objectives[1].Kind;
  return kind == KindConquer || kind == KindDefend;
}

bool PortOnCell(u8 p, i32 x, i32 y) { return Ports[p].X == x && Ports[p].Y == y; }

// Takes the ports of `side` on cell (x, y) for `ship`, the mover (a bow).
bool TakePortsOnCell(u16 ship, i32 x, i32 y, u8 side) {
  bool taken = false;
  for (u8 p = 1; p <= PortCount(); ++p) {
    if (Ports[p].Owner != side || !PortOnCell(p, x, y)) continue;
    const bool major = Ports[p].PortClass == MajorPort;
    FlipPortOwner(p);
    taken = true;
    if (side == PortOwnerPlayer) {
      if (ConquestOrDefence()) GarrisonZonePort(p, ship);
    } else if (major && ConquestOrDefence() && RecallZoneGroupToPortHook) {
      RecallZoneGroupToPortHook(p);
    }
  }
  return taken;
}

u8 LastAiGroup() { return std::min<u8>(AiGroupCount, static_cast<u8>(AiGroups.kHi)); }

bool IsPlacedPlaneHome(u8 x, u8 y) {
  for (u16 id = PlayerUnitBase + 1; id <= LastPlayerUnitId(); ++id) {
    const UnitRecord& u = OBJ[id];
    if (u.Active == 1 && IsAircraftType(u.TIP) && u.Acted != 0 && u.X3 == x && u.Y3 == y) return true;
  }
  return false;
}

bool PortOfSideWithin(u8 side, i32 x, i32 y, i32 reach) {
  for (u8 p = 1; p <= PortCount(); ++p)
    if (Ports[p].Owner == side && std::abs(Ports[p].X - x) <= reach && std::abs(Ports[p].Y - y) <= reach)
      return true;
  return false;
}

}  // namespace

u8 PortCount() { return std::min<u8>(Ports[0].X, static_cast<u8>(Ports.kHi)); }

void CheckPortCapture(u16 unit, u8 side) {
  // A player mover takes computer ports (side 2); in a conquest mission that may end it.
  if (TryCapturePort(unit, side) && side == PortOwnerComputer && Objectives[1].Kind == KindConquer)
    CheckMissionOutcome();
}

bool TryCapturePort(u16 unit, u8 side) {
  const UnitRecord& u = OBJ[unit];
  if (!CanTakePorts(u.TIP) || u.X == 0) return false;
  bool taken = TakePortsOnCell(unit, u.X, u.Y, side);
  if (IsTwoCellType(u.TIP)) {
    const UnitRecord& stern = OBJ[unit + SternOffset];
    if (stern.X != 0 && TakePortsOnCell(unit, stern.X, stern.Y, side)) taken = true;
  }
  return taken;
}

void FlipPortOwner(u8 p) {
  PortRecord& port = Ports[p];
  // The code of the port cell, under whatever stands on it.
  MapCell& code = TerrainCodeSlot(port.X, port.Y);
  if (port.Owner == PortOwnerPlayer) {
    code = static_cast<MapCell>(code + OwnerPictureStep);
    port.Owner = PortOwnerComputer;
    MessageCode = static_cast<u8>(PortTakenByComputerMessage + p);
  } else if (port.Owner == PortOwnerComputer) {
    // Only a port that was the computer's pays, once: retaking one of the player's own
    // starting ports pays nothing, minor ones included (their flag starts at 0).
    if (port.CaptureScored == 0 && port.InitialOwner == PortOwnerComputer)
      ApplyScoreEvent(port.PortClass == MajorPort ? ScoreMajorPortTaken : ScoreMinorPortTaken);
    code = static_cast<MapCell>(code - OwnerPictureStep);
    port.Owner = PortOwnerPlayer;
    port.CaptureScored = 1;
    MessageCode = static_cast<u8>(PortTakenByPlayerMessage + p);
  } else {
    return;  // nobody's port: nothing to take
  }
  TheScreen().RedrawCell(port.X, port.Y);
  TheScreen().ShowMessage(MessageCode);
}

void GarrisonZonePort(u8 p, u16 unit) {
  const u8 zone = Ports[p].Zone;
  for (u8 g = 1; g <= LastAiGroup(); ++g) {
    GroupRecord& group = AiGroups[g];
    if (group.Zone != zone) continue;
    for (u16 ship : group.Ships)
      if (ship != 0) OBJ[ship].STANJE = AiStateReplan;
    OBJ[unit].STANJE = AiStateHold;
    return;
  }
}

void CheckUnitOnZonePort(u16 unit) {
  const UnitRecord& u = OBJ[unit];
  u8 port = 0;
  for (u8 p = 1; p <= PortCount(); ++p)
    if (Ports[p].PortClass == MajorPort && Ports[p].Zone == u.ZONA) port = p;
  if (port != 0 && PortOnCell(port, u.X, u.Y) && ConquestOrDefence()) GarrisonZonePort(port, unit);
}

bool IsEscortAtGoalPort(u16 unit) {
  const MissionObjective& o = Objectives[1];
  const UnitRecord& u = OBJ[unit];
  if (!IsPlayerUnitId(unit) || u.TIP != o.UnitType || u.X == 0) return false;
  return o.Port >= 1 && o.Port <= PortCount() && PortOnCell(o.Port, u.X, u.Y);
}

void TakeRecordOffMap(u16 id) {
  UnitRecord& u = OBJ[id];
  u.VID = 0;
  const u8 x = u.X, y = u.Y;
  if (x != 0) {
    GiveBackCell(id, x, y);
    TheScreen().RedrawCell(x, y);
  }
  u.X = 0;
  u.Y = 0;
  u.Active = 0;
  if (x != 0) TheScreen().UpdateMinimapCell(x, y, 0, 0);
}

void DeliverEscortedUnit(u16 unit) {
  ApplyScoreEvent(ScoreEscortDelivered);
  u8& progress = Objectives[1].Progress;
  if (progress < 255) ++progress;
  TheScreen().DrawUnitInfo(unit, 0);
  const UnitRecord& u = OBJ[unit];
  const bool twoCell = IsTwoCellType(u.TIP);
  if (twoCell && u.Heading % 2 == 1) UpdateDiagonalOverlay(unit, RemoveOverlay);
  TakeRecordOffMap(unit);
  if (twoCell) TakeRecordOffMap(static_cast<u16>(unit + SternOffset));
}

namespace {

// Free land within reach of a port of `side`: what a plane may be placed on, besides the
// home cells of planes already placed.
bool FreeLandForAirUnit(i32 x, i32 y, u8 side) {
  if (!OnMap(x, y) || GM(x, y) >= PlayerUnitBase) return false;
  DecodeCell(x, y);
  if (CellInfo.IsLand == 0) return false;
  return PortOfSideWithin(side, x, y, AirPlacementReach);
}

}  // namespace

bool CanPlaceAirUnit(u8 x, u8 y, u8 side) {
  if (IsPlacedPlaneHome(x, y)) {
    TheScreen().ShowMessageBox(AirUnitAlreadyPlacedText);
    return false;
  }
  return FreeLandForAirUnit(x, y, side);
}

bool AnyCellForAirUnit(u8 side) {
  for (u8 p = 1; p <= PortCount(); ++p) {
    if (Ports[p].Owner != side) continue;
    for (i32 dy = -AirPlacementReach; dy <= AirPlacementReach; ++dy)
      for (i32 dx = -AirPlacementReach; dx <= AirPlacementReach; ++dx) {
        const i32 x = Ports[p].X + dx, y = Ports[p].Y + dy;
        if (FreeLandForAirUnit(x, y, side) && !IsPlacedPlaneHome(static_cast<u8>(x), static_cast<u8>(y))) return true;
      }
  }
  return false;
}

bool HasFreeLandNearOwnPort() {
  for (u8 p = 1; p <= PortCount(); ++p)
    if (Ports[p].Owner == PortOwnerPlayer && HasFreeLandNear(Ports[p].X, Ports[p].Y, AirPlacementReach)) return true;
  return false;
}
