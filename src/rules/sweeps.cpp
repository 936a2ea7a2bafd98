/*
 * Scans the cells a unit can fire at and gathers the opposing ships it detects there into
 * AODSTREL, where element 0 holds the count and entries start at 1. A sweep empties that list,
 * fills it cell by cell and passes it to HandleContacts once the scan is complete. The sorting and
 * recording functions work on the same shared list, so they must run before another sweep wipes
 * it. The player's sweeps also rewrite terrain codes to show or remove search marks, using the
 * CellInfo that DecodeCell leaves behind.
 */
#include "rules/sweeps.h"

#include <string>

#include "rules/fire.h"
#include "rules/overlays.h"
#include "rules/screen.h"
#include "state/gamestate.h"
#include "state/units.h"
#include "state/unittypes.h"

namespace {

constexpr i32 kPatternReach = 3;
constexpr u8 kMaxContacts = 20;
constexpr u8 kSpottedSlots = 30;
constexpr u8 kTopPriority = 200;
constexpr u8 kStrongAirDetector1 = 72;
constexpr u8 kStrongAirDetector2 = 82;

bool IsComputerUnitValue(MapCell v) { return v > EnemyUnitBase && v <= LastUnitId; }
bool IsPlayerUnitValue(MapCell v) { return v > PlayerUnitBase && IsPlayerUnitId(v); }

bool InContacts(u16 ship) {
  for (long i = 1; i <= AODSTREL[0]; ++i)
    if (AODSTREL[i] == ship) return true;
  return false;
}

// The search state a sweep leaves on a cell, from the state it had.
u8 RaisedSearchState(u8 old, bool sonar, bool airOverLand) {
  // Air detection over land keeps an earlier sonar result: 2 becomes 4, while 0, 1 and 3 give 3.
  if (airOverLand) return (old == 2 || old == 4) ? 4 : 3;
  switch (old) {
    case 0:
    case 1: return sonar ? 2 : 1;
    case 3: return sonar ? 4 : 3;
    default: return old;  // 2 and 4 are as high as a sea sweep goes
  }
}

// Stores a new terrain code for cell (x, y): under whatever stands there, or in the map
// word; then the cell is shown again.
void StoreTerrain(i32 x, i32 y, MapCell code) {
  TerrainCodeSlot(x, y) = code;
  TheScreen().RedrawCell(x, y);
}

bool IsGoalType(i32 type) {
  // With no port in either objective, no type counts as a goal, even if UnitType matches.
  if (Objectives[1].Port == 0 && Objectives[2].Port == 0) return false;
  return type == Objectives[1].UnitType || type == Objectives[2].UnitType;
}

bool IsMajorPortCell(i32 x, i32 y) {
  if (!OnMap(x, y)) return false;
  DecodeCell(x, y);
  return CellInfo.PortKind == 1 || CellInfo.PortKind == 2;
}

// The contact of AODSTREL[from..count] that the computer fires at first.
long FirstToFireAt(long from) {
  long chosen = from;  // a contact of no known type still takes its turn
  i32 best = 0;
  for (long i = from; i <= AODSTREL[0]; ++i) {
    const i32 type = OBJ[AODSTREL[i]].TIP;
    if (type > best) {
      chosen = i;
      best = type;
    }
    // Goals and ships on major ports skip the comparison with best, so the last one in the list
    // wins. Among ordinary types the strict test above keeps the earlier of two equals.
    if (IsGoalType(type)) {
      chosen = i;
      best = kTopPriority;
    }
    if (Ports[0].X > 0 && IsOnMajorPort(AODSTREL[i])) {
      chosen = i;
      best = kTopPriority;
    }
  }
  return chosen;
}

}  // namespace

bool CanDetect(i32 observerType, i32 targetType) {
  if (IsSubmarineType(targetType) && !SonarTypes[static_cast<u8>(observerType)]) return false;
  if (IsAircraftType(targetType) && !AirDetectionTypes[static_cast<u8>(observerType)] &&
      observerType != kStrongAirDetector1 && observerType != kStrongAirDetector2)
    return false;
  if (IsSubmarineType(observerType) && IsPortArtilleryType(targetType)) return false;
  return true;
}

u16 ShipOfUnitId(u16 id) {
  // The upper bound matters: computer bow ids are also above the player's stern range and would
  // otherwise be shifted.
  const bool playerStern = id > PlayerUnitBase + SternOffset && id <= EnemyUnitBase;
  const bool computerStern = id > EnemyUnitBase + SternOffset;
  return (playerStern || computerStern) ? static_cast<u16>(id - SternOffset) : id;
}

void SweepAroundUnit(u16 id, bool on) {
  GameMode = 1;
  NewContactReported = 0;
  UnitRecord& u = OBJ[id];
  // Leaves AODSTREL as the previous sweep left it, though GameMode and NewContactReported have
  // already changed.
  if (!u.Active) return;
  AODSTREL.Fill(0);
  const bool player = IsPlayerUnitId(id);
  i32 cx = u.X, cy = u.Y;
  // A computer aircraft looks around X3, Y3 instead of the cell it stands on.
  if (!player && IsAircraftType(u.TIP)) {
    cx = u.X3;
    cy = u.Y3;
  }
  for (i32 dy = -kPatternReach; dy <= kPatternReach; ++dy)
    for (i32 dx = -kPatternReach; dx <= kPatternReach; ++dx) {
      const i32 x = cx + dx, y = cy + dy;
      if (!FirePatterns(u.Range, dx, dy) || !OnMap(x, y)) continue;
      const MapCell v = GM(x, y);
      if (!player) {
        if (IsPlayerUnitValue(v)) AddContact(v, id);
      } else if (on) {
        if (IsComputerUnitValue(v)) AddContact(v, id);
        MarkSearchedCell(x, y, v, id);
      } else {
        // The clearing sweep adds no contacts, so the list stays empty and HandleContacts is not
        // called.
        ClearSearchedCell(x, y, v);
      }
    }
  if (on && player) {
    TheScreen().ToggleRangeCircle(id);
    ShowRangeCircle = 1;
  }
  if (AODSTREL[0] > 0) HandleContacts(id);
}

void AddContact(u16 target, u16 sweeper) {
  // Bow and stern both lead to the bow's id, so a ship seen in two cells is listed once.
  const u16 ship = ShipOfUnitId(target);
  if (!CanDetect(OBJ[sweeper].TIP, OBJ[ship].TIP)) return;
  if (InContacts(ship) || AODSTREL[0] >= kMaxContacts) return;
  AODSTREL[0] = static_cast<u16>(AODSTREL[0] + 1);
  AODSTREL[AODSTREL[0]] = ship;
}

void MarkSearchedCell(i32 x, i32 y, MapCell /*v*/, u16 observer) {
  DecodeCell(x, y);
  const u8 type = OBJ[observer].TIP;
  const bool airOverLand = CellInfo.IsLand && AirDetectionTypes[type];
  const u8 state = RaisedSearchState(CellInfo.SearchState, SonarTypes[type], airOverLand);
  // The tens digit carries the search state: picture 12, state 3 and overlay count 1 give 1231.
  // Clearing the same cell gives 1201.
  StoreTerrain(x, y, static_cast<MapCell>(CellInfo.Picture * 100 + state * 10 + CellInfo.OverlayCount));
}

void ClearSearchedCell(i32 x, i32 y, MapCell /*v*/) {
  DecodeCell(x, y);
  StoreTerrain(x, y, static_cast<MapCell>(CellInfo.Picture * 100 + CellInfo.OverlayCount));
}

void ReportNewContact(u16 id) {
  UnitRecord& u = OBJ[id];
  // A unit already visible is not reported twice.
  if (u.VID || !u.Active) return;
  Screen& screen = TheScreen();
  // Toggled again after the redraws; the two calls must stay paired or the circle ends up in the
  // opposite state.
  screen.ToggleRangeCircle(GMARKobj);
  NewContactReported = 1;
  u.VID = 1;
  screen.RedrawCell(u.X, u.Y);
  screen.UpdateMinimapCell(0, 0, u.X, u.Y);
  if (IsTwoCellType(u.TIP)) {
    UnitRecord& stern = OBJ[id + SternOffset];
    stern.VID = 1;
    screen.RedrawCell(stern.X, stern.Y);
    screen.UpdateMinimapCell(0, 0, stern.X, stern.Y);
    if (u.Heading % 2 == 1) UpdateDiagonalOverlay(id, AddOverlay);
  }
  screen.ToggleRangeCircle(GMARKobj);
  screen.InsertReportLine("New contact: " + ReportedName(id));
}

void PrioritizeContacts() {
  for (long k = 1; k <= AODSTREL[0]; ++k) {
    // Selection sort: types 30, 53, 43 become 53, 43, 30.
    const long chosen = FirstToFireAt(k);
    const u16 winner = AODSTREL[chosen];
    // The winner takes place k; the contacts not chosen yet keep their order behind it.
    for (long i = chosen; i > k; --i) AODSTREL[i] = AODSTREL[i - 1];
    AODSTREL[k] = winner;
  }
}

bool IsOnMajorPort(u16 id) {
  const UnitRecord& u = OBJ[id];
  if (IsMajorPortCell(u.X, u.Y)) return true;
  if (!IsTwoCellType(u.TIP)) return false;
  const UnitRecord& stern = OBJ[id + SternOffset];
  return IsMajorPortCell(stern.X, stern.Y);
}

void RecordSpottedUnits() {
  for (long i = 1; i <= AODSTREL[0]; ++i) {
    const u16 contact = AODSTREL[i];
    if (OBJ[contact].X == 0) continue;
    long freeSlot = 0;
    bool known = false;
    // Runs through all slots even after finding a free one, because the contact may already stand
    // behind a gap. When no slot is free, a new contact is dropped.
    for (long slot = 1; slot <= kSpottedSlots; ++slot) {
      if (AGONIC[slot] == contact) known = true;
      if (AGONIC[slot] == 0 && freeSlot == 0) freeSlot = slot;
    }
    if (known || freeSlot == 0) continue;
    AGONIC[freeSlot] = contact;
    AGONIC[0] = static_cast<u16>(AGONIC[0] + 1);
  }
}
