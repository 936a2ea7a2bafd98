// What must hold after every order and every enemy phase.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "autoplay.h"
#include "opponent/aitables.h"
#include "opponent/groups.h"
#include "rules/objectives.h"
#include "state/aistate.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/units.h"
#include "state/unittypes.h"
#include "state/zones.h"

namespace {

// Two i32 values take at most eleven characters each, so with the punctuation the text needs 25
// and 32 leaves room for the terminator.
std::string At(i32 x, i32 y) {
  char text[32];
  std::snprintf(text, sizeof text, "(%d,%d)", x, y);
  return text;
}
std::string Unit(u16 id) { return "unit " + std::to_string(id); }

// The base itself is no unit. Any code outside this range ends the walk down a cell's stack in
// MapFault.
bool IsUnitCode(MapCell v) { return v > PlayerUnitBase && v <= LastUnitId; }

bool KnownState(u8 s) {
  return s == AiStateNone || s == AiStateToLane || s == AiStatePatrol || s == AiStateToZone ||
         s == AiStateReplan || s == AiStateToPort || s == AiStateHold;
}

// The map and the unit table agree: every unit code on a cell, and every unit under it,
// is a unit of a ship in play that knows it stands there.
std::string MapFault(int& unitCells) {
  // The caller compares this count with the one UnitFault builds; it is complete only when no
  // fault is returned.
  unitCells = 0;
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 y = 1; y <= MapHeight; ++y) {
      MapCell v = GM(x, y);
      for (int depth = 0; IsUnitCode(v); ++depth) {
        // Depths 0 to 3 allow four units on one cell; a fifth is a fault. The limit also ends the
        // walk when POZADINA links form a loop.
        if (depth > 3) return "cell " + At(x, y) + ": units stacked without end";
        const UnitRecord& u = OBJ[v];
        // A record holds one position, so this also catches a unit whose code stands on two cells:
        // one of them must disagree.
        if (u.X != x || u.Y != y) return Unit(v) + " on " + At(x, y) + " thinks it is at " + At(u.X, u.Y);
        // Play status is read from the ship's record, since the code on the cell may be that of a
        // stern.
        if (OBJ[ShipOfUnitId(v)].Active != 1) return Unit(v) + " on " + At(x, y) + " but not in play";
        ++unitCells;
        v = u.POZADINA;
      }
    }
  return {};
}

// Adds to onMap the cells this unit should fill: one for a bow or single-cell unit, one more for a
// stern. The total runs on across calls.
std::string UnitFault(u16 id, int& onMap) {
  const UnitRecord& u = OBJ[id];
  if (u.Active != 1) {
    if (u.X != 0 || u.Y != 0) return Unit(id) + " out of play but at " + At(u.X, u.Y);
    return {};
  }
  if (u.X == 0 || !OnMap(u.X, u.Y)) return Unit(id) + " in play but off the map";
  ++onMap;
  if (IsTwoCellType(u.TIP)) {
    const UnitRecord& s = OBJ[id + SternOffset];
    const CellPos want = SternCell(u.X, u.Y, u.Heading);
    if (s.X != want.x || s.Y != want.y || s.Heading != u.Heading)
      return Unit(id) + " at " + At(u.X, u.Y) + ": stern at " + At(s.X, s.Y) + ", not beside its bow";
    ++onMap;
  }
  // Aircraft and port artillery may stand over land. For other units both cells are tested, with 0
  // marking the absent stern of a one-cell unit.
  if (!IsAircraftType(u.TIP) && !IsPortArtilleryType(u.TIP)) {
    const u16 cells[2] = {id, static_cast<u16>(IsTwoCellType(u.TIP) ? id + SternOffset : 0)};
    for (u16 c : cells)
      if (c != 0 && DecodeTerrainCode(TerrainCodeAt(OBJ[c].X, OBJ[c].Y)).IsLand)
        return Unit(c) + " on land at " + At(OBJ[c].X, OBJ[c].Y);
  }
  return {};
}

std::string ComputerFault(u16 id) {
  const UnitRecord& u = OBJ[id];
  if (u.Active != 1 || IsPortArtilleryType(u.TIP)) return {};
  const std::string name = Unit(id);
  if (!KnownState(u.STANJE)) return name + ": state " + std::to_string(u.STANJE);
  // Zone 0 passes here as "no zone"; the last test of this function refuses it for a unit that is
  // under way to one.
  if (u.ZONA != 0 && ZoneAt(u.ZONA) == nullptr) return name + ": zone " + std::to_string(u.ZONA);
  if (u.SINA > 3) return name + ": lane " + std::to_string(u.SINA);
  if (u.STANJE == AiStateToLane || u.STANJE == AiStatePatrol) {
    const GroupRecord* group = GroupOfUnit(id);
    if (group == nullptr) return name + ": on a lane without a group";
    // The sector is looked up in the zone that the group gives, not in the unit's own ZONA.
    if (SectorAt(GroupSectorZone(u.GRUPA), u.SEKTOR) == nullptr)
      return name + ": sector " + std::to_string(u.SEKTOR) + " is not one of its zone's";
    // With the upper limit tested above, a unit on a lane must have lane 1, 2 or 3, while others
    // may have 0.
    if (u.SINA < 1) return name + ": on a lane without a lane number";
    if (!OnMap(u.X3, u.Y3)) return name + ": lane goal " + At(u.X3, u.Y3) + " off the map";
  }
  if (u.STANJE == AiStateToZone && ZoneAt(u.ZONA) == nullptr) return name + ": sent to no zone";
  return {};
}

// Groups and sectors name each other, and a group counts its members in play.
std::string GroupFault() {
  // Must come first, because the loop below indexes AiGroups up to this count.
  if (AiGroupCount > AiGroups.kHi) return "group count " + std::to_string(AiGroupCount);
  for (long g = 1; g <= AiGroupCount; ++g) {
    const GroupRecord& group = AiGroups[g];
    const std::string name = "group " + std::to_string(g);
    if (group.Zone != 0 && ZoneAt(group.Zone) == nullptr) return name + ": zone " + std::to_string(group.Zone);
    int inPlay = 0;
    for (u16 ship : group.Ships) {
      if (ship == 0) continue;
      // The range is tested before the id is used as an index into OBJ.
      if (ship <= EnemyUnitBase || ship > LastComputerUnitId()) return name + ": member " + std::to_string(ship);
      if (OBJ[ship].GRUPA != g) return name + ": member " + std::to_string(ship) + " names group " + std::to_string(OBJ[ship].GRUPA);
      // A member out of play may keep its slot and must still name this group, but it is not
      // counted.
      if (OBJ[ship].Active == 1) ++inPlay;
    }
    if (group.ShipCount != inPlay)
      return name + ": counts " + std::to_string(group.ShipCount) + " ships, " + std::to_string(inPlay) + " in play";
    if (group.Sector != 0) {
      // This follows the link from group to sector, and the zone loop below follows it back. As a
      // sector names one group, two groups cannot hold the same sector.
      const SectorRecord* sector = SectorAt(group.Zone, group.Sector);
      if (sector == nullptr) return name + ": sector " + std::to_string(group.Sector) + " is not one of its zone's";
      if (sector->Group != g) return name + ": its sector names group " + std::to_string(sector->Group);
    }
  }
  for (u8 z = 1; z <= LastPlayableZone(); ++z)
    for (long s = 1; s <= AiZones[z].SectorCount; ++s) {
      for (const LaneRecord& lane : AiZones[z].Sectors[s].Lanes) {
        // A lane with four zero coordinates counts as unset; if even one is set, both ends must
        // lie on the map.
        const bool none = lane.EKS0X == 0 && lane.EKS0Y == 0 && lane.EKS1X == 0 && lane.EKS1Y == 0;
        if (!none && (!OnMap(lane.EKS0X, lane.EKS0Y) || !OnMap(lane.EKS1X, lane.EKS1Y)))
          return "a lane of sector " + std::to_string(s) + " of zone " + std::to_string(z) + " ends off the map";
      }
      const u8 g = AiZones[z].Sectors[s].Group;
      if (g == 0) continue;
      const GroupRecord* group = GroupAt(g);
      if (group == nullptr || group->Zone != z || group->Sector != s)
        return "sector " + std::to_string(s) + " of zone " + std::to_string(z) + " names group " + std::to_string(g) +
               ", which does not hold it";
    }
  return {};
}

// Fire must equal the full value of the unit's type, so too much is a fault as well as too little.
std::string FireFault(u16 first, u16 last) {
  for (u16 id = first; id <= last; ++id) {
    const UnitRecord& u = OBJ[id];
    if (u.Active == 1 && u.X != 0 && u.PALJBA != UnitTypes[u.TIP].Fire)
      return Unit(id) + ": fire " + std::to_string(u.PALJBA) + " of " + std::to_string(UnitTypes[u.TIP].Fire) +
             " at the start of its turn";
  }
  return {};
}

}  // namespace

// Returns the first fault found, so the order matters: the cell and unit checks come before the
// totals that rely on them.
std::string BrokenInvariant(bool turnStart, bool afterEnemyPhase) {
  int unitCells = 0;
  if (std::string f = MapFault(unitCells); !f.empty()) return f;
  int onMap = 0;
  for (u16 id = PlayerUnitBase + 1; id <= LastPlayerUnitId(); ++id)
    if (std::string f = UnitFault(id, onMap); !f.empty()) return f;
  for (u16 id = EnemyUnitBase + 1; id <= LastComputerUnitId(); ++id) {
    if (std::string f = UnitFault(id, onMap); !f.empty()) return f;
    if (std::string f = ComputerFault(id); !f.empty()) return f;
  }
  // MapFault shows that each unit code belongs to a unit in play; equal totals show the reverse,
  // that no unit lacks its cell. A two-cell ship whose stern code was overwritten gives 2 here
  // against 1 unit cell.
  if (onMap != unitCells)
    return "units in play on the map: " + std::to_string(onMap) + ", unit cells: " + std::to_string(unitCells);
  if (std::string f = GroupFault(); !f.empty()) return f;
  if (turnStart)
    if (std::string f = FireFault(PlayerUnitBase + 1, LastPlayerUnitId()); !f.empty()) return f;
  if (afterEnemyPhase)
    if (std::string f = FireFault(EnemyUnitBase + 1, LastComputerUnitId()); !f.empty()) return f;
  return {};
}

void ZoneVoyageWatch::Clear() { voyages_.Fill(Voyage{}); }

// Call it once after each enemy phase, as every call adds one phase to each unit under way.
std::string ZoneVoyageWatch::AfterEnemyPhase() {
  for (u16 id = EnemyUnitBase + 1; id <= LastComputerUnitId(); ++id) {
    const UnitRecord& u = OBJ[id];
    Voyage& voyage = voyages_[id];
    if (u.Active != 1 || u.STANJE != AiStateToZone) {
      voyage = Voyage{};
      continue;
    }
    // A new destination restarts the count. The test for 0 phases marks a fresh record, whose
    // zeroed fields could otherwise pass for a real destination.
    if (voyage.phases == 0 || voyage.zone != u.ZONA || voyage.x != u.X3 || voyage.y != u.Y3)
      voyage = Voyage{u.ZONA, u.X3, u.Y3, 0};
    // The count rises before the test, so the first phase counts as 1, the 40th still passes and
    // the 41st is reported.
    if (++voyage.phases > LongestZoneVoyage)
      return Unit(id) + " at " + At(u.X, u.Y) + ": " + std::to_string(voyage.phases) +
             " enemy phases on its way to zone " + std::to_string(u.ZONA) + " at " + At(u.X3, u.Y3);
  }
  return {};
}
