#include "state/setup.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/errors.h"
#include "core/random.h"
#include "state/aigroups.h"
#include "state/aistate.h"
#include "state/forces.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/mapfile.h"
#include "state/scenario.h"
#include "state/setupnotes.h"
#include "state/units.h"
#include "state/unittypes.h"
#include "state/zones.h"

namespace {

constexpr u8 FirstPlayableZone = 5;
constexpr u8 PortZoneSize = 6;
constexpr u8 AircraftHeading = 6;
constexpr u8 DeploymentHeading = 2;  // south: a two-cell ship's stern lies north of its bow
constexpr u8 PortSearchRadius = 3;

u8 PortCount() { return std::min<u8>(Ports[0].X, static_cast<u8>(Ports.kHi)); }
u8 LastPlayableZone() { return static_cast<u8>(std::min<int>(ZoneCount + 4, static_cast<int>(AiZones.kHi))); }

std::string UnitLabel(u16 id) {
  return UnitTypes[OBJ[id].TIP].Name.str() + " (unit " + std::to_string(id) + ")";
}

// One uniform draw from a list of choices that all succeed, after the reseed that every
// deployment draw makes. Drawing only among what can succeed gives the chances of drawing
// until something fits, and it ends even when nothing fits or the clock stands still.
template <typename T, std::size_t N>
T DrawOne(const std::array<T, N>& choices, int count) {
  // Checked: GCC at -Os folds the copies of this for lists of other sizes into one and
  // then takes an unchecked index for one past a shorter list.
  return choices.at(static_cast<std::size_t>(RandomReseeded(count)));
}

// ---- the distribution over the playable zones ----

struct TypeRange {
  int lo = 1, hi = 0;  // empty
  bool Holds(int t) const { return t >= lo && t <= hi; }
};

TypeRange SelectorRange(u8 v) {
  if (v == 0) return {};
  if (v >= 101 && v <= 200) return {v - 100, v - 91};
  if (v == 210) return {10, 49};
  return {v, v};
}

// A playable zone that may receive groups: neither a port's zone nor one the map file
// leaves out (a gap in its zone numbers has Size 0).
bool TakesGroups(const ZoneRecord& zone) { return zone.Size != PortZoneSize && zone.Size != 0; }

bool IsDistributionCandidate(const GroupRecord& group, TypeRange a, TypeRange b) {
  if (group.Zone > 4 || group.Ships[1] == 0) return false;
  const u8 type = OBJ[group.Ships[1]].TIP;
  return (a.Holds(type) || b.Holds(type)) && !IsAircraftType(type);
}

// The cells a ship may be sent to around a zone centre, each as often as the draw of a
// sign and a distance per axis reaches it (the centre row and column twice).
int ScatterCells(u16 id, i32 cx, i32 cy, std::array<CellPos, 144>& cells) {
  const i32 reach = (ZoneCount == 1 ? 6 : 5) - 1;
  const bool twoCell = IsTwoCellType(OBJ[id].TIP);
  int count = 0;
  for (i32 dx = -reach; dx <= reach; ++dx)
    for (i32 dy = -reach; dy <= reach; ++dy) {
      const i32 x = cx + dx, y = cy + dy;
      if (x < 1 || x > MapWidth - 1 || y < 1 || y > MapHeight - 1) continue;
      if (!IsFreeSeaCell(x, y) || (twoCell && !IsFreeSeaCell(x, y - 1))) continue;
      const int weight = (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1);
      for (int w = 0; w < weight; ++w) cells[count++] = {x, y};
    }
  return count;
}

// A ship that finds no cell in its new zone keeps its place and sails there.
void SendShipToZone(u16 id, u8 zone, u8 state, bool placed) {
  OBJ[id].ZONA = zone;
  OBJ[id].STANJE = state;
  if (!placed)
    NoteSetUpProblem("No free sea cell in zone " + std::to_string(zone) + " for " + UnitLabel(id) +
                     "; it starts in its home area.");
}

void ScatterGroupInZone(GroupRecord& group, u8 zone) {
  const ZoneRecord& area = AiZones[zone];
  const i32 cx = area.X0 + area.Size / 2, cy = area.Y0 + area.Size / 2;
  for (long slot = 1; slot <= 4; ++slot) {
    const u16 id = group.Ships[slot];
    if (id == 0 || OBJ[id].Active != 1) continue;
    std::array<CellPos, 144> cells;
    const int count = ScatterCells(id, cx, cy, cells);
    if (count > 0) {
      const CellPos at = DrawOne(cells, count);
      PutUnitOnCell(id, static_cast<u8>(at.x), static_cast<u8>(at.y), DeploymentHeading);
    }
    SendShipToZone(id, zone, AiStateReplan, count > 0);
  }
}

// ---- garrisons ----

bool QualifiesForGarrison(const GroupRecord& group) {
  if (group.Zone < 1 || group.Zone > 4 || AiZones[group.Zone].Port != 0) return false;
  if (group.Ships[1] == 0) return false;
  const u8 first = OBJ[group.Ships[1]].TIP;
  if (IsSubmarineType(first) || IsAircraftType(first)) return false;
  for (long slot = 1; slot <= 4; ++slot)
    if (group.Ships[slot] != 0 && IsTransporterType(OBJ[group.Ships[slot]].TIP)) return false;
  return true;
}

u8 GarrisonState() { return Objectives[1].Kind == 1 ? AiStateToPort : AiStateReplan; }

// ---- aircraft ----

bool PortHoldsAircraftOf(u8 p, u16 base) {
  for (u16 id = base + 1; id <= base + SideSlots; ++id) {
    const UnitRecord& u = OBJ[id];
    if (u.Active == 1 && IsAircraftType(u.TIP) && u.ZONA == p) return true;
  }
  return false;
}

int AircraftPorts(u8 owner, u16 base, bool distinct, std::array<u8, 25>& ports) {
  int count = 0;
  for (u8 p = 1; p <= PortCount(); ++p) {
    const PortRecord& port = Ports[p];
    if (port.Owner != owner || !HasFreeLandNear(port.X, port.Y, PortSearchRadius)) continue;
    if (distinct && PortHoldsAircraftOf(p, base)) continue;
    ports[count++] = p;
  }
  return count;
}

// An aircraft with no port of its side to start from is not put in play.
void LeaveOutAircraft(u16 id) {
  NoteSetUpProblem("No port with free land around it for " + UnitLabel(id) + "; it is left out.");
  UnitRecord& unit = OBJ[id];
  if (!IsPlayerUnitId(id)) {
    EnemyFleetValue = static_cast<u16>(EnemyFleetValue - UnitTypes[unit.TIP].Price);
    if (AiGroups.InRange(unit.GRUPA) && AiGroups[unit.GRUPA].ShipCount > 0) --AiGroups[unit.GRUPA].ShipCount;
  }
  // One that already stands on the map (a fixed place, or taken along by its group) gives
  // its cell back as every move does.
  if (unit.X != 0) GiveBackCell(id, unit.X, unit.Y);
  unit.Active = 0;
  unit.X = unit.Y = 0;
}

void NameFirstOfType(u8 specialType, const PString<15>& name) {
  if (specialType == 0) return;
  const bool computer = specialType > 100;
  const u8 type = computer ? static_cast<u8>(specialType - 100) : specialType;
  const u16 base = computer ? EnemyUnitBase : PlayerUnitBase;
  const u8 count = computer ? EnemyShipCount : GNOBROD;
  for (u16 id = base + 1; id <= base + std::min(count, SideSlots); ++id) {
    UnitRecord& u = OBJ[id];
    if (u.Active == 1 && u.TIP == type) {
      u.IME = name;
      return;
    }
  }
}

}  // namespace

void SetUpMission() {
  if (GameType < 1 || GameType > 3) return;
  ClearSetUpNotes();
  MissionOutcome = 0;  // a campaign's next mission starts ungraded
  ClearMap();
  const MapLoadResult map = LoadMapFile(MapNumber);
  if (!map.Ok) throw DataFileError(map.Text());
  LoadStartingForces(CurrentScenario.Code, PlayerForces);
  LoadStartingForces(CurrentScenario.Code, ComputerForces);
  BuildAiGroups();
  ApplyFixedPlacements();
  DistributeAiGroups();
  GarrisonComputerPorts();
  PlaceStartingAircraft();
  NameSpecialShips();
  if (LoadTextureRowHook) LoadTextureRowHook(CurrentScenario.TextureRow);
}

void ApplyFixedPlacements() {
  if (CurrentScenario.FixedPlacements[1].X == 0) return;
  std::array<u16, 6> placed{};
  int placedCount = 0;
  const u8 heading = CurrentScenario.FixedHeading;
  for (long k = 1; k <= 6; ++k) {
    const FixedPlacement& entry = CurrentScenario.FixedPlacements[k];
    if (entry.X == 0) continue;
    i32 x = entry.X;
    const i32 y = entry.Y;
    if (OnMap(x, y) && GM(x, y) > PlayerUnitBase) ++x;  // one step east, not tested again
    u16 unit = 0;
    for (u16 id = PlayerUnitBase + 1; id <= PlayerUnitBase + std::min(GNOBROD, SideSlots) && unit == 0; ++id)
      if (OBJ[id].Active == 1 && OBJ[id].TIP == entry.Type &&
          std::find(placed.begin(), placed.begin() + placedCount, id) == placed.begin() + placedCount)
        unit = id;
    if (unit == 0) continue;  // no unit of that type left to place
    const CellPos stern = SternCell(x, y, heading);
    if (!OnMap(x, y) || (IsTwoCellType(entry.Type) && !OnMap(stern.x, stern.y))) {
      NoteSetUpProblem("Fixed place " + std::to_string(k) + " of the scenario lies off the map; " +
                       UnitLabel(unit) + " stays in its home area.");
      continue;
    }
    placed[placedCount++] = unit;
    PutUnitOnCell(unit, static_cast<u8>(x), static_cast<u8>(y), heading);
  }
}

void DistributeAiGroups() {
  const TypeRange a = SelectorRange(CurrentScenario.AiClassSelector1);
  const TypeRange b = SelectorRange(CurrentScenario.AiClassSelector2);
  if (CurrentScenario.AiClassSelector1 == 0 && CurrentScenario.AiClassSelector2 == 0) return;

  std::array<u8, 20> candidates{};
  int candidateCount = 0;
  for (u8 g = 1; g <= std::min<u8>(AiGroupCount, 20); ++g)
    if (IsDistributionCandidate(AiGroups[g], a, b)) candidates[candidateCount++] = g;
  if (candidateCount == 0) return;

  // Port zones (Size 6) take no groups; the larger zones share them out evenly.
  int bigZones = 0, openZones = 0;
  for (u8 z = FirstPlayableZone; z <= LastPlayableZone(); ++z) {
    if (AiZones[z].Size > PortZoneSize) ++bigZones;
    if (TakesGroups(AiZones[z])) ++openZones;
  }
  if (ZoneCount == 1) {
    // The only zone takes every group, even a port's zone; but not one of no size (a zone
    // the map does not describe), where every ship would be scattered round (0, 0).
    bigZones = 1;
    openZones = AiZones[FirstPlayableZone].Size != 0 ? 1 : 0;
  }
  if (bigZones == 0) bigZones = openZones;  // only small zones: they share the groups
  if (openZones == 0) {
    NoteSetUpProblem("The map has no playable zone for the computer's groups; they stay at home.");
    return;
  }

  int quota = std::max(1, candidateCount / bigZones);
  RangeArray<int, 1, 26> placedInZone("groups per zone");
  int total = 0;
  for (int i = 0; i < candidateCount; ++i) {
    GroupRecord& group = AiGroups[candidates[i]];
    u8 zone = FirstPlayableZone;
    if (ZoneCount != 1) {
      std::array<u8, 26> open{};
      int openCount = 0;
      while (openCount == 0) {
        for (u8 z = FirstPlayableZone; z <= LastPlayableZone(); ++z)
          if (TakesGroups(AiZones[z]) && placedInZone[z] < quota) open[openCount++] = z;
        if (openCount == 0) ++quota;  // every open zone has its share: start the next layer
      }
      zone = DrawOne(open, openCount);
      ++placedInZone[zone];
      if (++total == quota * bigZones) ++quota;
    }
    group.Zone = zone;
    group.Age = 0;
    ScatterGroupInZone(group, zone);
  }
}

void GarrisonComputerPorts() {
  if (PortCount() == 0) return;
  const u8 kind = Objectives[1].Kind;
  const bool byObjective = kind == 1 || kind == 2;
  if (!byObjective && CurrentScenario.ForcePortGarrisons == 0) return;
  for (u8 p = 1; p <= PortCount(); ++p) {
    const PortRecord& port = Ports[p];
    if (port.Owner != 2 || (byObjective && port.PortClass != 1)) continue;
    const u8 zone = port.Zone;
    if (!AiZones.InRange(zone) || AiZones[zone].X0 == 0) continue;
    std::array<u8, 20> groups{};
    int count = 0;
    for (u8 g = 1; g <= std::min<u8>(AiGroupCount, 20); ++g)
      if (QualifiesForGarrison(AiGroups[g])) groups[count++] = g;
    if (count == 0) {
      NoteSetUpProblem("No computer group is left to garrison port " + std::to_string(p) + ".");
      continue;
    }
    const u8 g = DrawOne(groups, count);
    AiGroups[g].Zone = zone;
    AiGroups[g].Age = 0;
    PlaceGroupAtZonePort(g);
  }
}

void PlaceGroupAtZonePort(u8 g) {
  const GroupRecord& group = AiGroups[g];
  const ZoneRecord& area = AiZones[group.Zone];
  struct Walk {
    i32 x, y, step;
  };
  // The fourth ship walks back from the far corner of the second row.
  const Walk walks[4] = {{area.X0 + 1, area.Y0 + 1, 1},
                         {area.X0 + 4, area.Y0 + 1, -1},
                         {area.X0 + 1, area.Y0 + 4, 1},
                         {area.X0 + 4, area.Y0 + 4, -1}};
  for (long slot = 1; slot <= 4; ++slot) {
    const u16 id = group.Ships[slot];
    if (id == 0 || OBJ[id].Active != 1) continue;
    const bool needsNorth = OBJ[id].TIP >= 47;
    bool placed = false;
    for (Walk w = walks[slot - 1]; OnMap(w.x, w.y) && !placed; w.x += w.step) {
      if (!IsFreeSeaCell(w.x, w.y) || (needsNorth && !IsFreeSeaCell(w.x, w.y - 1))) continue;
      PlaceGarrisonShip(id, static_cast<u8>(w.x), static_cast<u8>(w.y));
      placed = true;
    }
    if (!placed) SendShipToZone(id, group.Zone, GarrisonState(), false);
  }
}

void PlaceGarrisonShip(u16 id, u8 x, u8 y) {
  PutUnitOnCell(id, x, y, DeploymentHeading);
  const u8 g = OBJ[id].GRUPA;
  SendShipToZone(id, AiGroups.InRange(g) ? AiGroups[g].Zone : OBJ[id].ZONA, GarrisonState(), true);
}

void PlaceStartingAircraft() {
  const struct {
    u16 base;
    u8 count;
  } sides[] = {{PlayerUnitBase, GNOBROD}, {EnemyUnitBase, EnemyShipCount}};
  for (const auto& side : sides) {
    u8 k = 0;
    for (u16 id = side.base + 1; id <= side.base + std::min(side.count, SideSlots); ++id)
      if (OBJ[id].Active == 1 && IsAircraftType(OBJ[id].TIP)) PlaceAircraftAtPort(id, ++k);
  }
}

void PlaceAircraftAtPort(u16 id, u8 k) {
  const bool computer = id > EnemyUnitBase;
  const u8 owner = computer ? 2 : 1;
  const u16 base = computer ? EnemyUnitBase : PlayerUnitBase;
  int ownPorts = 0;
  for (u8 p = 1; p <= PortCount(); ++p)
    if (Ports[p].Owner == owner) ++ownPorts;
  // The first aircraft of a side go to distinct ports, later ones to any own port; when
  // the ports left without one have no room, any own port with room serves.
  std::array<u8, 25> ports{};
  int count = AircraftPorts(owner, base, k <= ownPorts, ports);
  if (count == 0) count = AircraftPorts(owner, base, false, ports);
  if (count == 0) {
    LeaveOutAircraft(id);
    return;
  }
  const u8 p = DrawOne(ports, count);
  const CellPos cell = FindFreeCellNear(Ports[p].X, Ports[p].Y, PortSearchRadius);
  OBJ[id].ZONA = p;
  PutAircraftOnCell(id, static_cast<u8>(cell.x), static_cast<u8>(cell.y));
}

// An aircraft that a group took along to its zone or port (or a fixed placement put out)
// stands on the map already: the cell it leaves gets its code back.
void PutAircraftOnCell(u16 id, u8 x, u8 y) { PutUnitOnCell(id, x, y, AircraftHeading); }

void NameSpecialShips() {
  NameFirstOfType(CurrentScenario.SpecialShipType1, CurrentScenario.SpecialShipName1);
  NameFirstOfType(CurrentScenario.SpecialShipType2, CurrentScenario.SpecialShipName2);
}

void SpawnPortArtillery(u16 bonus, u16 variety) {
  if (bonus == 0 || PortCount() == 0) return;
  const u8 e = EnemyShipCount;
  int placed = 0;
  // Only the three kinds of artillery exist.
  const i32 kinds = std::clamp<i32>(variety, 1, 3);
  for (u8 p = 1; p <= PortCount(); ++p) {
    const PortRecord& port = Ports[p];
    if (port.Owner != 2) continue;
    int n = bonus / 100;
    if (Random(101) <= bonus % 100) ++n;
    for (int i = 0; i < n; ++i) {
      const u8 kind = static_cast<u8>(100 + 3 * Random(kinds));
      if (e + placed >= SideSlots) {
        NoteSetUpProblem("The computer's 100 unit slots are full; port artillery is left out.");
        EnemyShipCount = static_cast<u8>(e + placed);
        return;
      }
      const CellPos cell = FindFreeCellNear(port.X, port.Y, PortSearchRadius);
      if (cell.x == 0) continue;  // no free land near the port: the piece is dropped
      ++placed;
      CreateUnitOnMap(static_cast<u16>(EnemyUnitBase + e + placed), kind, cell);
    }
  }
  EnemyShipCount = static_cast<u8>(e + placed);
}
