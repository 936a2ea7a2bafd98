#pragma once
// Creating units: from the type table into the side's home area, straight onto a cell,
// from the purchase list; their names from the side's name list; and the search for a
// free land cell near a point.
#include "core/types.h"

struct UnitRecord;

struct CellPos {
  i32 x = 0, y = 0;
  friend bool operator==(CellPos, CellPos) = default;
};

// Fills the record of `id` from the type table and, for a ship, places it in its side's
// home area and names it. Returns false when a ship finds no free place: its slot is then
// freed again (an empty record) and the set-up notes say so.
bool CreateUnit(u16 id, u8 type, u8 group);
// Turns the purchase list into player units in the first free slots.
void CreatePurchasedUnits();
// A bought plane waiting to be placed by hand: a player aircraft in play, not on the map.
bool IsWaitingPlane(const UnitRecord& u);
u16 WaitingPlaneCount();
// While planes wait, the air deployment runs and its hint is due: after a purchase that
// adds none to them and after the load of a game saved before they were placed.
void ResumeAirDeploymentOfWaitingPlanes();
// Whether CreatePurchasedUnits could create every unit of the purchase list: a free player
// slot for each, and for each ship a place in the home areas, in the order it creates them.
enum class PurchaseFit { Fits, NoFreeSlot, NoRoomAtSea };
PurchaseFit CheckPurchaseListFits();
// Puts a new ship on free sea of its side's home area, else its ally's. False when no
// place fits.
bool PlaceNewUnit(u16 id);
void SetUnitPosition(u16 id, u8 x, u8 y, u8 heading);
// The class key of the name-list section a unit type takes its names from.
int NameClassKey(u8 type);
// Gives the unit a name from its side's name list that no unit of the side bears. A list that
// cannot be read gives numbered names, and one set-up note names the file and the reason.
void GenerateUnitName(u16 id);
// A unit without speed or name standing on the cell (port artillery).
void CreateUnitOnMap(u16 id, u8 type, CellPos cell);
// A random free land cell within `radius` (at most 5) of (x, y), inner rings weighted more;
// (0, 0) when there is none.
CellPos FindFreeCellNear(u8 x, u8 y, u8 radius);
// True when FindFreeCellNear would find a cell.
bool HasFreeLandNear(u8 x, u8 y, u8 radius);

// ---- cell and ship helpers shared by the placements ----
bool OnMap(i32 x, i32 y);
// On the map, no unit on it, not land.
bool IsFreeSeaCell(i32 x, i32 y);
// The cell of the stern of a two-cell ship whose bow stands on (x, y) with `heading`.
CellPos SternCell(i32 x, i32 y, u8 heading);
// Moves a unit (and a two-cell ship's stern) onto a cell, giving back the cells it left.
void PutUnitOnCell(u16 id, u8 x, u8 y, u8 heading);
// The ally of a side: 1 and 3, 2 and 4.
u8 AllyOf(u8 side);
// The side a unit id belongs to.
u8 SideOfUnit(u16 id);
