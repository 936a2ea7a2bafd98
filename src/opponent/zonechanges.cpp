#include "opponent/zonechanges.h"

#include <string>
#include <vector>

#include "core/random.h"
#include "core/rangearray.h"
#include "opponent/aitables.h"
#include "opponent/devtext.h"
#include "rules/ports.h"
#include "state/aistate.h"
#include "state/gamestate.h"
#include "state/scenario.h"

namespace {

constexpr u8 TurnsBeforeZoneChange = 12;
constexpr int ZoneDraws = 99;
constexpr int MaxAttackCandidates = 10;
constexpr i32 AttackReach = 24;  // a group farther from the port zone's corner is not sent

bool IsHomeArea(long z) { return z >= 1 && z <= 4; }

// How far a unit on its way to a zone has got: the nearest it has come to the zone's
// centre (squared) and the moves since it last came nearer. The game does not save it: a
// loaded game measures every voyage from where its units stand.
struct ZoneVoyage {
  i32 nearest = -1;  // -1: not measured yet
  u8 stalledMoves = 0;
};
RangeArray<ZoneVoyage, EnemyUnitBase + 1, LastUnitId> ZoneVoyages("ZoneVoyages");

i32 SquaredDistanceToGoal(const UnitRecord& unit) {
  const i32 dx = unit.X - unit.X3, dy = unit.Y - unit.Y3;
  return dx * dx + dy * dy;
}

int OpenZoneCount() {
  int n = 0;
  for (u8 z = FirstPlayableZone; z <= LastPlayableZone(); ++z)
    if (AiZones[z].Port == 0) ++n;
  return n;
}

int GroupsInZone(long z) {
  int n = 0;
  for (long g = 1; g <= AiGroupCount && g <= AiGroups.kHi; ++g)
    if (AiGroups[g].Zone == z) ++n;
  return n;
}

bool HasFreeSectorFor(long z, u8 shipCount) {
  const ZoneRecord* zone = ZoneAt(z);
  if (zone == nullptr) return false;
  for (long s = 1; s <= zone->SectorCount && s <= zone->Sectors.kHi; ++s)
    if (zone->Sectors[s].Group == 0 && zone->Sectors[s].VELICINA >= shipCount) return true;
  return false;
}

// Zone L has room for a group of `shipCount` ships: more sectors than the groups already
// there plus one, and a free sector large enough.
bool HasRoomFor(long l, u8 shipCount) {
  return ZoneHasSectors(l) && AiZones[l].SectorCount > GroupsInZone(l) + 1 && HasFreeSectorFor(l, shipCount);
}

// The group gives up the sector it held in its zone.
void FreeHeldSector(GroupRecord& group) {
  if (SectorRecord* sector = SectorAt(group.Zone, group.Sector)) sector->Group = 0;
  group.Sector = 0;
}

bool HasShipInPlay(const GroupRecord& group) {
  for (u16 ship : group.Ships)
    if (ship != 0 && OBJ.InRange(ship) && OBJ[ship].Active != 0) return true;
  return false;
}

// A zone guarded by a computer group with a ship in play.
bool IsGuarded(long z) {
  for (long g = 1; g <= AiGroupCount && g <= AiGroups.kHi; ++g) {
    const GroupRecord& group = AiGroups[g];
    if (group.Zone == z && group.ShipCount > 0 && HasShipInPlay(group)) return true;
  }
  return false;
}

bool ZoneLinks(const ZoneRecord& zone, long z) {
  for (u8 link : zone.Links)
    if (link == z) return true;
  return false;
}

// Where a group stands for the port attack: the cell of its last member that is on the
// map. A group whose ships are all lost has none.
bool GroupPosition(const GroupRecord& group, i32& x, i32& y) {
  for (long slot = group.Ships.kHi; slot >= group.Ships.kLo; --slot) {
    const u16 ship = group.Ships[slot];
    if (ship == 0) continue;
    if (!IsOnMapInPlay(ship)) continue;
    x = OBJ[ship].X;
    y = OBJ[ship].Y;
    return true;
  }
  return false;
}

// Sends group g to the zone of a port it is to take.
void SendToPortZone(u8 g, u8 z) {
  GroupRecord& group = AiGroups[g];
  FreeHeldSector(group);
  group.Zone = z;
  group.TurnsInZone = 0;
  SendGroupToZone(g);
}

}  // namespace

bool ShouldChangeZone(u16 u) {
  const GroupRecord* group = GroupOfUnit(u);
  // A group without a zone (the computer's side has no home area) has nowhere to leave.
  if (group == nullptr || ZoneAt(group->Zone) == nullptr) return false;
  const u8 z = group->Zone;
  const int n = OpenZoneCount();
  if (AiZones[z].Port != 0) return false;
  bool change = IsHomeArea(z) || (group->TurnsInZone > TurnsBeforeZoneChange && n > 1);
  // The first-turn draw is made whenever its conditions hold, so it moves the generator on
  // even when an earlier rule has decided already.
  if (n > 1 && GVREME == 1 && !IsHomeArea(z)) {
    Randomize();
    if (Random(2) == 1) change = true;  // a real draw above one half
  }
  return change && HasLinkedZoneWithRoom(u);
}

bool HasLinkedZoneWithRoom(u16 u) {
  const GroupRecord* group = GroupOfUnit(u);
  if (group == nullptr || ZoneAt(group->Zone) == nullptr) return false;
  for (u8 link : AiZones[group->Zone].Links)
    if (link != 0 && HasRoomFor(link, group->ShipCount)) return true;
  return false;
}

void ChooseNewZone(u16 u) {
  GroupRecord* group = GroupOfUnit(u);
  if (group == nullptr || ZoneAt(group->Zone) == nullptr) return;
  const ZoneRecord& zone = AiZones[group->Zone];
  int c = 0;
  for (u8 link : zone.Links)
    if (link != 0 && !IsPortZone(link)) ++c;
  if (c == 0) {
    ShowDeveloperText("NEMA VEZU ZA DRUGU ZONU,OSTAJE U STROJ");
    return;
  }
  // The draw ranges over the first c link slots, whatever they hold.
  for (int draw = 0; draw < ZoneDraws; ++draw) {
    const u8 l = zone.Links[RandomReseeded(c) + 1];
    if (l == 0 || IsPortZone(l) || !HasRoomFor(l, group->ShipCount)) continue;
    FreeHeldSector(*group);
    group->Zone = l;
    group->TurnsInZone = 0;
    return;
  }
  group->TurnsInZone = 0;
  ShowDeveloperText("OSTAJE U STROJ ZONI " + std::to_string(group->Zone));
}

void SendGroupToZone(u8 g) {
  const GroupRecord* group = GroupAt(g);
  if (group == nullptr) return;
  const ZoneRecord* zone = ZoneAt(group->Zone);
  if (zone == nullptr) return;
  for (u16 ship : group->Ships) {
    if (ship == 0 || !OBJ.InRange(ship) || OBJ[ship].Active == 0) continue;
    UnitRecord& unit = OBJ[ship];
    unit.STANJE = AiStateToZone;
    unit.LanePasses = 0;
    unit.ZONA = group->Zone;
    unit.X3 = static_cast<u8>(zone->X0 + zone->Size / 2);
    unit.Y3 = static_cast<u8>(zone->Y0 + zone->Size / 2);
    if (ZoneVoyages.InRange(ship)) ZoneVoyages[ship] = ZoneVoyage{SquaredDistanceToGoal(unit), 0};
  }
}

bool ZoneVoyageStalled(u16 u) {
  if (!ZoneVoyages.InRange(u)) return false;
  ZoneVoyage& voyage = ZoneVoyages[u];
  const i32 d = SquaredDistanceToGoal(OBJ[u]);
  if (voyage.nearest < 0 || d < voyage.nearest) {
    voyage = ZoneVoyage{d, 0};
    return false;
  }
  if (voyage.stalledMoves < ZoneVoyageStallMoves) ++voyage.stalledMoves;
  return voyage.stalledMoves >= ZoneVoyageStallMoves;
}

void RestartZoneVoyage(u16 u) {
  if (ZoneVoyages.InRange(u)) ZoneVoyages[u] = ZoneVoyage{};
}

void ForgetZoneVoyages() { ZoneVoyages.Fill(ZoneVoyage{}); }

void PlanPortAttack() {
  const u8 period = CurrentScenario.PortAttackPeriod;
  if (period == 0 || GVREME == 0 || GVREME % period != 0) return;
  ShowDeveloperText("MZ300:NAPAD NA LUKU");
  std::vector<u8> candidates;
  for (u8 p = 1; p <= PortCount(); ++p) {
    const PortRecord& port = Ports[p];
    // A port that no port zone names has no zone to send a group to.
    if (port.Owner != PortOwnerPlayer || port.PortClass != MajorPort || ZoneAt(port.Zone) == nullptr) continue;
    if (!IsGuarded(port.Zone)) candidates.push_back(p);
  }
  // Each draw takes one of the candidates not tried yet, so the search ends.
  while (!candidates.empty()) {
    const std::size_t k = static_cast<std::size_t>(RandomReseeded(static_cast<i32>(candidates.size())));
    const u8 z = Ports[candidates[k]].Zone;
    candidates.erase(candidates.begin() + static_cast<long>(k));
    if (const u8 g = FindAttackGroup(z)) {
      SendToPortZone(g, z);
      return;
    }
  }
}

u8 FindAttackGroup(u8 z) {
  const ZoneRecord* target = ZoneAt(z);
  if (target == nullptr) return 0;
  u8 best = 0;
  i32 bestDistance = AttackReach;
  int collected = 0;
  for (long g = 1; g <= AiGroupCount && g <= AiGroups.kHi && collected < MaxAttackCandidates; ++g) {
    const GroupRecord& group = AiGroups[g];
    const ZoneRecord* home = ZoneAt(group.Zone);
    if (group.ShipCount == 0 || home == nullptr || home->Port != 0 || !ZoneLinks(*home, z)) continue;
    i32 x = 0, y = 0;
    // Only a group with a ship on the map can lead an attack.
    if (!GroupPosition(group, x, y)) continue;
    ++collected;
    const i32 d = RoundedDistance(x, y, target->X0, target->Y0);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<u8>(g);
    }
  }
  return best;
}

void RecallZoneGroupToPort(u8 p) {
  const PortRecord* port = PortAt(p);
  if (port == nullptr || ZoneAt(port->Zone) == nullptr) return;
  for (long g = 1; g <= AiGroupCount && g <= AiGroups.kHi; ++g) {
    const GroupRecord& group = AiGroups[g];
    if (group.Zone != port->Zone) continue;
    for (u16 ship : group.Ships)
      if (ship != 0 && OBJ.InRange(ship) && OBJ[ship].Active != 0 && OBJ[ship].STANJE != AiStateHold)
        OBJ[ship].STANJE = AiStateToPort;
    return;
  }
}
