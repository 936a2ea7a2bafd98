#include "opponent/groups.h"

#include "core/random.h"
#include "opponent/devtext.h"
#include "state/aistate.h"
#include "state/gamestate.h"
#include "state/zones.h"

namespace {

// Enough draws that a fitting sector is missed only with a chance far below one in a
// million million, yet the search always ends.
constexpr int MaxSectorDraws = 1000;

bool SectorFits(const SectorRecord& sector, u8 shipCount) {
  return sector.Group == 0 && shipCount <= sector.VELICINA;
}

bool AnySectorFits(const ZoneRecord& zone, u8 shipCount) {
  for (long s = 1; s <= zone.SectorCount; ++s)
    if (SectorFits(zone.Sectors[s], shipCount)) return true;
  return false;
}

// A random fitting sector; the caller has made sure that one exists.
u8 DrawFittingSector(const ZoneRecord& zone, u8 shipCount) {
  Randomize();
  for (int draw = 0; draw < MaxSectorDraws; ++draw) {
    const long s = Random(zone.SectorCount) + 1;
    if (SectorFits(zone.Sectors[s], shipCount)) return static_cast<u8>(s);
  }
  for (long s = 1; s <= zone.SectorCount; ++s)
    if (SectorFits(zone.Sectors[s], shipCount)) return static_cast<u8>(s);
  return 0;
}

// How much of a sector's width a member needs: one lane for a light ship, two for a
// two-cell ship, none for an aircraft.
int LaneWeight(u8 type) {
  if (type < 50) return 1;
  if (type < 80) return 2;
  return 0;
}

void GiveLanes(const GroupRecord& group) {
  u16 members[4] = {};
  int count = 0;
  int weight = 0;
  for (long slot = 1; slot <= 4; ++slot) {
    if (group.Ships[slot] == 0) continue;
    members[count++] = group.Ships[slot];
    weight += LaneWeight(OBJ[group.Ships[slot]].TIP);
  }
  if (count == 0) return;
  OBJ[members[0]].SINA = 1;
  if (count == 2) OBJ[members[1]].SINA = weight >= 3 ? 3 : 2;
  if (count == 3 && weight >= 3) {
    OBJ[members[1]].SINA = 2;
    OBJ[members[2]].SINA = 3;
  }
}

void HoldGroup(const GroupRecord& group) {
  for (long slot = 1; slot <= 4; ++slot)
    if (group.Ships[slot] != 0) OBJ[group.Ships[slot]].STANJE = AiStateHold;
}

// A strip lane without a single water cell keeps the end points (0, 0).
bool LaneHasWater(const LaneRecord& lane) { return lane.EKS0X != 0 && lane.EKS0Y != 0; }

// The member's own lane, or, when that one has no water, the first lane of the sector
// that has: a ship is never sent to (0, 0). A sector that takes ships has such a lane.
long LaneForMember(const SectorRecord& sector, long lane) {
  if (LaneHasWater(sector.Lanes[lane])) return lane;
  for (long l = 1; l <= 3; ++l)
    if (LaneHasWater(sector.Lanes[l])) return l;
  return lane;
}

i32 SquaredDistance(i32 x0, i32 y0, i32 x1, i32 y1) {
  return (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
}

}  // namespace

u8 GroupSectorZone(u8 g) {
  const GroupRecord& group = AiGroups[g];
  if (group.Zone != 0) return group.Zone;
  if (group.Ships[1] == 0) return 0;
  const u8 zone = OBJ[group.Ships[1]].ZONA;
  return AiZones.InRange(zone) ? zone : 0;
}

void AssignSector(u8 g) {
  GroupRecord& group = AiGroups[g];
  const u8 heldSector = group.Sector;
  if (group.Zone == 0)
    ShowDeveloperText(
        "MZ40 GRuSEKT;DODELA SKTORA GRUPI KORISTI STARU ZONU;ISKORISTICU BROJ ZONJE IZ SAMOG OBJ");
  const u8 z = GroupSectorZone(g);
  if (z == 0 || !AnySectorFits(AiZones[z], group.ShipCount)) {
    HoldGroup(group);
    return;
  }
  ZoneRecord& zone = AiZones[z];
  if (heldSector != 0) zone.Sectors[heldSector].Group = 0;
  const u8 s = DrawFittingSector(zone, group.ShipCount);
  group.Sector = s;
  zone.Sectors[s].Group = g;
  GiveLanes(group);
}

void SendGroupToLanes(u8 g) {
  const GroupRecord& group = AiGroups[g];
  const u8 z = GroupSectorZone(g);
  if (group.Sector == 0 || z == 0) return;
  const SectorRecord& sector = AiZones[z].Sectors[group.Sector];
  for (long slot = 1; slot <= 4; ++slot) {
    if (group.Ships[slot] == 0) continue;
    UnitRecord& unit = OBJ[group.Ships[slot]];
    if (unit.STANJE != AiStateHold) unit.STANJE = AiStateToLane;
    unit.SEKTOR = group.Sector;
    unit.LanePasses = 0;
    // A member that the lane rules passed over and that never had a lane takes the lane
    // of its slot, so every ship of the group has one.
    if (unit.SINA < 1 || unit.SINA > 3) unit.SINA = static_cast<u8>((slot - 1) % 3 + 1);
    unit.SINA = static_cast<u8>(LaneForMember(sector, unit.SINA));
    const LaneRecord& lane = sector.Lanes[unit.SINA];
    if (!LaneHasWater(lane)) continue;
    const bool farEndIsSecond = SquaredDistance(unit.X, unit.Y, lane.EKS1X, lane.EKS1Y) >
                                SquaredDistance(unit.X, unit.Y, lane.EKS0X, lane.EKS0Y);
    unit.X3 = static_cast<u8>(farEndIsSecond ? lane.EKS1X : lane.EKS0X);
    unit.Y3 = static_cast<u8>(farEndIsSecond ? lane.EKS1Y : lane.EKS0Y);
  }
}
