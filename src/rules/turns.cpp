#include "rules/turns.h"

#include <string>

#include "rules/markers.h"
#include "rules/objectives.h"
#include "rules/reach.h"
#include "rules/repair.h"
#include "rules/screen.h"
#include "rules/sweeps.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/units.h"
#include "state/unittypes.h"

namespace {

EnemyPhaseHook enemyPhase = nullptr;

// The phase label's colours (0xRRGGBB).
constexpr u32 Navy = 0x000080;
constexpr u32 Yellow = 0xFFFF00;
constexpr u32 Aqua = 0x00FFFF;
constexpr u32 Red = 0xFF0000;
constexpr u32 Black = 0x000000;

// How many cells the ring search looks around the unit that has just acted, and how far
// past the view's edges the widened search reaches.
constexpr i32 RingRadius = 10;
constexpr i32 WidenedViewMargin = 3;
constexpr i32 FarUnitPause = 150;

u16 PlayerUnit(i32 slot) { return static_cast<u16>(PlayerUnitBase + slot); }

// A unit the selection may hand over to: in play, on the map and still to act this turn.
bool WaitsForOrders(u16 id) {
  const UnitRecord& u = OBJ[id];
  return u.Active != 0 && u.Acted == 0 && u.X != 0;
}

bool InsideView(i32 x, i32 y, i32 margin) {
  return ViewOriginX - margin < x && x <= ViewOriginX + ViewColumns + margin && ViewOriginY - margin < y &&
         y <= ViewOriginY + ViewRows + margin;
}

// A unit's cell, when it stands on the map.
void RedrawUnitCell(u16 id) {
  const UnitRecord& u = OBJ[id];
  if (u.X != 0) TheScreen().RedrawCell(u.X, u.Y);
}

// Every change of the phase label is shown at once and held a moment: the pauses between
// the banners process no messages, so nothing else would paint it.
void ShowPhase(const std::string& caption, u32 background, u32 text) {
  TheScreen().ShowPhaseLabel(caption, background, text);
  TheScreen().Pause(10);
}

// The release build holds each banner for the player to read; the developer build hurries.
void HoldBanner(i32 ms) {
  if (GFINALE != 0) TheScreen().Pause(ms);
}

// The own unit whose cell, or whose stern's cell, is (x, y), if it waits for orders.
u16 WaitingOwnUnitAt(i32 x, i32 y) {
  if (!OnMap(x, y)) return 0;
  const MapCell v = GM(x, y);
  if (v <= PlayerUnitBase || !IsPlayerUnitId(v)) return 0;
  const u16 unit = v > PlayerUnitBase + SternOffset ? static_cast<u16>(v - SternOffset) : v;
  return WaitsForOrders(unit) ? unit : 0;
}

u16 WaitingOwnUnitInView(i32 x, i32 y) { return InsideView(x, y, 0) ? WaitingOwnUnitAt(x, y) : 0; }

// Square rings around (px, py), nearest first: each ring's top row, bottom row, left column
// and right column, each walked in ascending order.
u16 FindInRings(i32 px, i32 py) {
  for (i32 r = 1; r <= RingRadius; ++r) {
    for (i32 x = px - r; x <= px + r; ++x)
      if (const u16 unit = WaitingOwnUnitInView(x, py - r)) return unit;
    for (i32 x = px - r; x <= px + r; ++x)
      if (const u16 unit = WaitingOwnUnitInView(x, py + r)) return unit;
    for (i32 y = py - r + 1; y <= py + r - 1; ++y)
      if (const u16 unit = WaitingOwnUnitInView(px - r, y)) return unit;
    for (i32 y = py - r + 1; y <= py + r - 1; ++y)
      if (const u16 unit = WaitingOwnUnitInView(px + r, y)) return unit;
  }
  return 0;
}

// The first own unit in id order that waits for orders and stands within `margin` cells
// of the view (any margin below 0 means anywhere).
u16 FindInSlotOrder(i32 margin) {
  for (i32 i = 1; i <= GNOBROD; ++i) {
    const u16 id = PlayerUnit(i);
    if (!WaitsForOrders(id)) continue;
    if (margin < 0 || InsideView(OBJ[id].X, OBJ[id].Y, margin)) return id;
  }
  return 0;
}

// Moves the view the least amount that brings (x, y) inside it.
void ScrollViewToShow(i32 x, i32 y) {
  Screen& screen = TheScreen();
  screen.DrawMiniMapFrame(ViewOriginX, ViewOriginY);
  if (x <= ViewOriginX) ViewOriginX = x - 1;
  if (x > ViewOriginX + ViewColumns) ViewOriginX = x - ViewColumns;
  if (y <= ViewOriginY) ViewOriginY = y - 1;
  if (y > ViewOriginY + ViewRows) ViewOriginY = y - ViewRows;
  screen.RedrawView();
  screen.DrawMiniMapFrame(ViewOriginX, ViewOriginY);
}

// The next own unit to select after `last` has acted, the view moved as needed to show it;
// 0 when every own unit in play has acted.
u16 FindNextUnit(u16 last) {
  if (last != 0 && OBJ.InRange(last))
    if (const u16 unit = FindInRings(OBJ[last].X, OBJ[last].Y)) return unit;
  if (const u16 unit = FindInSlotOrder(0)) return unit;
  for (i32 w = 1; w <= WidenedViewMargin; ++w)
    if (const u16 unit = FindInSlotOrder(w)) {
      ScrollViewToShow(OBJ[unit].X, OBJ[unit].Y);
      return unit;
    }
  if (const u16 unit = FindInSlotOrder(-1)) {
    TheScreen().Pause(FarUnitPause);
    EnsureUnitVisible(unit);
    return unit;
  }
  return 0;
}

// Refills fire and forgets the attacks of the last enemy phase, after the unit's sweep has
// taken its search marks away again.
void ResetOwnUnitsForEnemyPhase() {
  for (i32 i = 1; i <= GNOBROD; ++i) {
    const u16 id = PlayerUnit(i);
    if (OBJ[id].Active == 0) continue;
    SweepAroundUnit(id, false);
    UnitRecord& u = OBJ[id];
    u.PALJBA = UnitTypes[u.TIP].Fire;
    u.AttackKinds = 0;
    u.PortArtilleryHit = 0;
  }
}

// An aircraft away from a home cell on the map flies back there.
bool IsAwayFromHome(u16 id) {
  const UnitRecord& u = OBJ[id];
  return u.Active != 0 && IsAircraftType(u.TIP) && u.X != 0 && OnMap(u.X3, u.Y3) && (u.X3 != u.X || u.Y3 != u.Y);
}

// Every aircraft first leaves its cell and only then lands at home, so that a plane whose
// home is another plane's present cell finds it free.
void ReturnAircraftHome() {
  Screen& screen = TheScreen();
  for (i32 i = 1; i <= GNOBROD; ++i) {
    const u16 id = PlayerUnit(i);
    if (!IsAwayFromHome(id)) continue;
    const UnitRecord& u = OBJ[id];
    screen.UpdateMinimapCell(u.X, u.Y, u.X3, u.Y3);
    GM(u.X, u.Y) = u.POZADINA;
    screen.RedrawCell(u.X, u.Y);
  }
  for (i32 i = 1; i <= GNOBROD; ++i) {
    const u16 id = PlayerUnit(i);
    if (!IsAwayFromHome(id)) continue;
    UnitRecord& u = OBJ[id];
    u.POZADINA = GM(u.X3, u.Y3);
    u.X = u.X3;
    u.Y = u.Y3;
    GM(u.X, u.Y) = id;
    screen.RedrawCell(u.X, u.Y);
    // The mini-map was painted before the plane had landed; show it there.
    screen.UpdateMinimapCell(0, 0, u.X, u.Y);
  }
}

// The banners of the close of the player phase and the resets before the computer's turn.
void ClosePlayerPhase() {
  Screen& screen = TheScreen();
  screen.Pause(500);
  ShowPhase("END OF PLAYER PHASE", Navy, Yellow);
  HoldBanner(1000);
  ShowPhase("CLEARING RADAR RANGES", Navy, Aqua);
  HoldBanner(700);
  screen.HidePhaseLabel();
  ResetOwnUnitsForEnemyPhase();
  ReturnAircraftHome();
  HideEnemyShips();
}

void RunEnemyTurn() {
  Screen& screen = TheScreen();
  ShowPhase("START OF ENEMY PHASE", Red, Yellow);
  screen.Pause(GFINALE != 0 ? 1000 : 800);
  ShowPhase("ENEMY PHASE", Red, Black);
  RunInstalledEnemyPhase();
  screen.Pause(400);
  ShowPhase("END OF ENEMY PHASE", Red, Yellow);
  HoldBanner(900);
  screen.HidePhaseLabel();
}

// Marker, repair button, info panel and move range of the newly selected unit.
void ShowSelected(u16 id) {
  Screen& screen = TheScreen();
  OBJ[id].Marked = 1;
  RedrawUnitCell(id);
  UpdateRepairButton(id);
  screen.DrawUnitInfo(id, 1);
  ShowMoveRange(id, true);
}

}  // namespace

void InstallEnemyPhase(EnemyPhaseHook hook) { enemyPhase = hook; }

void RunInstalledEnemyPhase() {
  if (enemyPhase) enemyPhase();
}

void StartPlayerTurn() {
  Screen& screen = TheScreen();
  if (!screen.IsGameScreenActive() || GameOver != 0) return;
  ++GVREME;
  const i32 last = GNOBROD + GNOAVION;
  for (i32 i = 1; i <= last && IsPlayerUnitId(PlayerUnit(i)); ++i) {
    const u16 id = PlayerUnit(i);
    if (OBJ[id].Active == 0) continue;
    OBJ[id].Acted = 0;
    RedrawUnitCell(id);
  }
  screen.DrawShipStatusStrip();
  // The first own unit on the map; with none, nobody is selected and GMARKobj is kept.
  for (i32 i = 1; i <= GNOBROD; ++i) {
    const u16 id = PlayerUnit(i);
    if (OBJ[id].Active == 0 || OBJ[id].X == 0) continue;
    GMARKobj = id;
    EnsureUnitVisible(id);
    UpdateRepairButton(id);
    OBJ[id].Marked = 1;
    RedrawUnitCell(id);
    ShowMoveRange(id, true);
    screen.DrawUnitInfo(id, 1);
    break;
  }
  MessageCode = 1;
  screen.ShowMessage(MessageCode);
}

void SelectNextUnit() {
  Screen& screen = TheScreen();
  if (!screen.IsGameScreenActive()) return;
  const u16 last = GMARKobj;
  SelectionBlinkOn = 0;
  if (OBJ.InRange(last) && OBJ[last].Active != 0) {
    OBJ[last].Marked = 0;
    RedrawUnitCell(last);
  }
  const u16 next = FindNextUnit(last);
  if (next == 0) {
    EndPlayerPhase();
    return;
  }
  SelectionBlinkOn = 1;
  GMARKobj = next;
  ShowSelected(next);
}

void EndPlayerPhase() {
  ClosePlayerPhase();
  RunEnemyTurn();
  CheckEndOfTurnOutcome();
  if (GameOver != 0) {
    EndMission();
    return;
  }
  StartPlayerTurn();
  TheScreen().RedrawMiniMap();
  SelectionBlinkOn = 1;
}

void SelectUnit(u8 x, u8 y) {
  if (!OBJ.InRange(GMARKobj)) return;
  Screen& screen = TheScreen();
  UnitRecord& u = OBJ[GMARKobj];
  u.Marked = 1;
  if (u.Acted == 0) ShowMoveRange(GMARKobj, true);
  screen.RedrawCell(x, y);
  screen.DrawUnitInfo(GMARKobj, 1);
  SelectionBlinkOn = 1;
}

void DeselectUnit() {
  SelectionBlinkOn = 0;
  if (!OBJ.InRange(GMARKobj)) return;
  ShowMoveRange(GMARKobj, false);
  OBJ[GMARKobj].Marked = 0;
  RedrawUnitCell(GMARKobj);
}

void EnsureUnitVisible(u16 id) {
  Screen& screen = TheScreen();
  if (!screen.IsGameScreenActive() || GameOver != 0 || !OBJ.InRange(id)) return;
  const i32 x = OBJ[id].X, y = OBJ[id].Y;
  // The last column and row count as outside: a unit there is brought nearer the middle.
  if (ViewOriginX < x && x < ViewOriginX + ViewColumns && ViewOriginY < y && y < ViewOriginY + ViewRows) return;
  screen.DrawMiniMapFrame(ViewOriginX, ViewOriginY);
  ViewOriginX = x - ViewColumns / 2;
  ViewOriginY = y - ViewRows / 2;
  if (ViewOriginX < 0) ViewOriginX = 0;
  if (ViewOriginY < 0) ViewOriginY = 0;
  if (ViewOriginX > MapWidth - ViewColumns) ViewOriginX = MapWidth - ViewColumns;
  if (ViewOriginY > MapHeight - ViewRows) ViewOriginY = MapHeight - ViewRows;
  screen.RedrawView();
  screen.DrawMiniMapFrame(ViewOriginX, ViewOriginY);
}
