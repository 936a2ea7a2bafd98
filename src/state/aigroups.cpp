#include "state/aigroups.h"

#include <algorithm>

#include "state/aistate.h"
#include "state/gamestate.h"
#include "state/zones.h"

namespace {


bool IsPortArtilleryType(u8 type) { return type >= 100 && type <= 109; }

// The first empty slot of the group's ship list, 0 when all four are taken.
long FirstEmptySlot(const GroupRecord& group) {
  for (long slot = 1; slot <= 4; ++slot)
    if (group.Ships[slot] == 0) return slot;
  return 0;
}

}  // namespace

u8 HomeZoneOfSide(u8 side) {
  u8 home = 0;
  // The map loader gives every zone it clears side 1; a zone the map file does not list
  // has no corner (X0 0) and is nobody's home.
  for (u8 z = 1; z <= 4; ++z)
    if (AiZones[z].Side == side && AiZones[z].X0 != 0) home = z;
  return home;
}

void BuildAiGroups() {
  const u8 home = HomeZoneOfSide(EnemySide);
  const u16 last = EnemyUnitBase + std::min(EnemyShipCount, SideSlots);
  for (u16 id = EnemyUnitBase + 1; id <= last; ++id) {
    UnitRecord& unit = OBJ[id];
    if (IsPortArtilleryType(unit.TIP)) continue;
    const long slot = AiGroups.InRange(unit.GRUPA) ? FirstEmptySlot(AiGroups[unit.GRUPA]) : 0;
    if (slot == 0) {
      // A ship outside any group, or beyond the four slots of its group, could never be
      // given a lane; it would re-plan every phase, so it stands and fights where it is.
      unit.STANJE = AiStateHold;
      continue;
    }
    GroupRecord& group = AiGroups[unit.GRUPA];
    group.Ships[slot] = id;
    // A member lost before a save keeps its slot but is no longer one of the group's
    // ships in play, so the group still fits a sector and empties when its last ship sinks.
    if (unit.Active == 1) ++group.ShipCount;
    if (home != 0) group.Zone = home;
  }
}
