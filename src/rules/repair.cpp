#include "rules/repair.h"

#include <cstdlib>

#include "rules/objectives.h"
#include "rules/ports.h"
#include "rules/screen.h"
#include "state/gamestate.h"
#include "state/unittypes.h"

namespace {

constexpr u8 PortRepair = 2;

// What a support ship of `type` restores.
u8 SupportRepair(u8 type) {
  switch (type) {
    case 90:  // Light Auxiliary
    case 93:  // Auxiliary ship
      return 2;
    case 96:  // Heavy Auxiliary
      return 3;
    default:
      return 0;
  }
}

bool Within1(const UnitRecord& a, i32 x, i32 y) { return std::abs(a.X - x) <= 1 && std::abs(a.Y - y) <= 1; }

// Next to the unit's own cell (never on it: a support ship does not repair itself), or,
// for a two-cell ship, next to its stern.
bool SupportAdjacent(const UnitRecord& support, const UnitRecord& unit, const UnitRecord* stern) {
  if (Within1(support, unit.X, unit.Y) && !(support.X == unit.X && support.Y == unit.Y)) return true;
  return stern && stern->X != 0 && Within1(support, stern->X, stern->Y);
}

bool OwnPortOn(i32 x, i32 y) {
  for (u8 p = 1; p <= PortCount(); ++p)
    if (Ports[p].Owner == PortOwnerPlayer && Ports[p].X == x && Ports[p].Y == y) return true;
  return false;
}

}  // namespace

u8 RepairAmount(u16 id) {
  const UnitRecord& unit = OBJ[id];
  if (unit.X == 0) return 0;  // off the map: nobody is next to it
  const UnitRecord* stern = IsTwoCellType(unit.TIP) ? &OBJ[id + SternOffset] : nullptr;
  for (u16 s = PlayerUnitBase + 1; s <= LastPlayerUnitId(); ++s) {
    const UnitRecord& support = OBJ[s];
    if (support.Active != 1 || support.X == 0 || !IsAuxiliaryType(support.TIP)) continue;
    if (SupportAdjacent(support, unit, stern)) return SupportRepair(support.TIP);
  }
  if (OwnPortOn(unit.X, unit.Y)) return PortRepair;
  if (stern && stern->X != 0 && OwnPortOn(stern->X, stern->Y)) return PortRepair;
  return 0;
}

bool CanRepair(u16 id) {
  if (!OBJ.InRange(id)) return false;  // no unit selected
  const UnitRecord& unit = OBJ[id];
  return unit.Acted == 0 && !IsAircraftType(unit.TIP) && unit.oklop < UnitTypes[unit.TIP].Armor && RepairAmount(id) > 0;
}

void UpdateRepairButton(u16 id) { TheScreen().EnableRepairButton(CanRepair(id)); }
