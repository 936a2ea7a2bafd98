#pragma once
// Puts units in play for the tests of the rules and of the game screen.
#include <algorithm>

#include "state/gamestate.h"
#include "state/unittypes.h"
#include "state/units.h"

// A unit of `type` in play on (x, y) with its type's figures; a two-cell ship gets its stern
// behind it, and the slot count of its side grows to cover it.
inline u16 PlaceUnitInPlay(u16 id, u8 type, u8 x, u8 y, u8 heading = 0, u8 visible = 1) {
  UnitRecord& unit = OBJ[id];
  unit.TIP = type;
  unit.Speed = UnitTypes[type].Speed;
  unit.Range = UnitTypes[type].Range;
  unit.PALJBA = UnitTypes[type].Fire;
  unit.oklop = UnitTypes[type].Armor;
  unit.Active = 1;
  unit.VID = visible;
  PutUnitOnCell(id, x, y, heading);
  if (IsPlayerUnitId(id))
    GNOBROD = std::max<u8>(GNOBROD, static_cast<u8>(id - PlayerUnitBase));
  else
    EnemyShipCount = std::max<u8>(EnemyShipCount, static_cast<u8>(id - EnemyUnitBase));
  if (IsTwoCellType(type)) {
    OBJ[id + SternOffset].TIP = type;
    OBJ[id + SternOffset].VID = visible;
  }
  return id;
}
