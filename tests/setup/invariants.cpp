/*
 * Compares the map and the unit records in both directions after a set-up. The first walk goes
 * from each cell to the unit it names, the second from each side's unit slots back to their cells,
 * and a final tally ties the two together. Broken rules are gathered as text, so one fault does
 * not hide the next.
 */
#include "invariants.h"

#include <cstdlib>

#include "state/aistate.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/mapfile.h"
#include "state/units.h"
#include "state/unittypes.h"
#include "state/zones.h"

namespace {

std::string At(i32 x, i32 y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// Ports[0].X holds the number of ports, and port 0 accepts any port of the owner. Near means at
// most 3 cells off on both axes: for a port at (10, 10), (13, 7) passes and (14, 10) fails.
bool NearPort(const UnitRecord& u, u8 owner, u8 port = 0) {
  for (u8 p = 1; p <= Ports[0].X; ++p) {
    if (Ports[p].Owner != owner || (port != 0 && p != port)) continue;
    if (std::abs(u.X - Ports[p].X) <= 3 && std::abs(u.Y - Ports[p].Y) <= 3) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> SetUpInvariantFaults() {
  std::vector<std::string> faults;
  auto fault = [&](const std::string& s) {
    // Faults past the fortieth are dropped, so a full list does not tell how many there were.
    if (faults.size() < 40) faults.push_back(s);
  };
  auto after = GM;
  auto ports = Ports;
  ClearMap();
  if (!LoadMapFile(MapNumber).Ok) fault("the map of the scenario does not load");
  auto terrain = GM;
  // Both must be back before the walks below, which read the set-up's cells from GM and its ports
  // through NearPort.
  GM = after;
  Ports = ports;

  int unitCells = 0;
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 y = 1; y <= MapHeight; ++y) {
      const MapCell v = GM(x, y);
      if (v <= PlayerUnitBase) {
        if (v != terrain(x, y)) fault("cell " + At(x, y) + " changed without a unit on it");
        continue;
      }
      ++unitCells;
      const UnitRecord& u = OBJ[v];
      // A stern's id is its bow's plus 100, so 60103 belongs to 60003. Activity and type are read
      // from the bow's record, but position and covered terrain from the record of the cell's own
      // id.
      const bool stern = (v > 60100 && v <= 60200) || v > 60300;
      const UnitRecord& owner = stern ? OBJ[v - 100] : u;
      if (u.X != x || u.Y != y) fault("unit " + std::to_string(v) + " on " + At(x, y) + " thinks it is at " + At(u.X, u.Y));
      if (owner.Active != 1) fault("unit " + std::to_string(v) + " on the map but not in play");
      if (u.POZADINA != terrain(x, y)) fault("unit " + std::to_string(v) + " covers " + std::to_string(u.POZADINA) + ", not the terrain");
      if (!IsAircraftType(owner.TIP) && !IsPortArtilleryType(owner.TIP) && DecodeTerrainCode(terrain(x, y)).IsLand)
        fault("ship " + std::to_string(v) + " on land at " + At(x, y));
    }

  int onMap = 0;
  const struct {
    u16 base;
    u8 count;
    u8 owner;
  } sides[] = {{PlayerUnitBase, GNOBROD, 1}, {EnemyUnitBase, EnemyShipCount, 2}};
  for (const auto& side : sides) {
    if (side.count > 100) fault("more than 100 units on a side");
    for (u16 id = side.base + 1; id <= side.base + side.count; ++id) {
      const UnitRecord& u = OBJ[id];
      if (u.Active != 1) {
        if (u.X != 0) fault("unit " + std::to_string(id) + " out of play but on the map");
        continue;
      }
      const std::string name = "unit " + std::to_string(id);
      if (u.X == 0 || GM(u.X, u.Y) != id) {
        fault(name + " in play but not on its cell");
        continue;
      }
      ++onMap;
      if (IsTwoCellType(u.TIP)) {
        const UnitRecord& s = OBJ[id + 100];
        const CellPos want = SternCell(u.X, u.Y, u.Heading);
        if (s.X != want.x || s.Y != want.y || s.Heading != u.Heading) fault(name + ": stern not beside its bow");
        ++onMap;
      }
      if (IsAircraftType(u.TIP)) {
        // For aircraft ZONA is a port number, not a zone, so the zone rules further down must not
        // see them.
        if (!NearPort(u, side.owner, u.ZONA)) fault(name + ": aircraft not at its port " + std::to_string(u.ZONA));
        continue;
      }
      if (side.owner != 2) continue;
      if (IsPortArtilleryType(u.TIP)) {
        if (!NearPort(u, 2)) fault(name + ": port artillery away from the computer's ports");
        continue;
      }
      const u8 s = u.STANJE;
      if (s != AiStateNone && s != AiStateReplan && s != AiStateToPort && s != AiStateHold)
        fault(name + ": state " + std::to_string(s));
      // Playable zones are numbered from 5, so a ZoneCount of 2 allows 5 and 6; 0 means the ship
      // was sent to none.
      if (u.ZONA != 0 && (u.ZONA < 5 || u.ZONA > ZoneCount + 4)) fault(name + ": zone " + std::to_string(u.ZONA));
      if ((s == AiStateReplan || s == AiStateToPort) && u.ZONA == 0) fault(name + ": sent nowhere");
      if (u.SEKTOR != 0 || u.SINA > 3) fault(name + ": sector or lane before the first turn");
      // Ships with ZONA 0 are exempt because their group may still hold the number of its home
      // zone.
      if (u.ZONA != 0 && AiGroups[u.GRUPA].Zone != u.ZONA) fault(name + ": zone differs from its group's");
    }
  }
  // Catches, for example, a unit on the map whose slot lies beyond its side's count, which the
  // second walk never visits.
  if (onMap != unitCells) fault("units in play on the map: " + std::to_string(onMap) + ", unit cells: " + std::to_string(unitCells));
  return faults;
}
