// The game screen shown on the offscreen platform over a shipped 96 x 96 map: a full
// repaint (map box, mini-map, panel), of a game at rest and of one that changed since the
// last paint, against the plain copy of a map-box-sized picture in the same run, and the
// screen work of a ship's move over ten cells with the pauses off.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "core/clock.h"
#include "core/paths.h"
#include "display/graphics.h"
#include "display/u1_glavni.h"
#include "platform/canvas.h"
#include "rules/moves.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/mapfile.h"
#include "state/units.h"
#include "state/unittypes.h"

namespace {

constexpr u16 Ship = PlayerUnitBase + 1;

// Every read of the clock is a second later: each pause returns at once.
FakeClock fastClock(0, 1000);

void PlaceUnit(u16 id, u8 type, u8 x, u8 y, u8 heading) {
  CreateUnitOnMap(id, type, {x, y});
  OBJ[id].Heading = heading;
  OBJ[id].VID = 1;
  OBJ[id].Speed = UnitTypes[type].Speed;
  OBJ[id].Range = UnitTypes[type].Range;
  OBJ[id].PALJBA = UnitTypes[type].Fire;
  OBJ[id].oklop = UnitTypes[type].Armor;
  OBJ[id].BMP = UnitTypes[type].PictureRow;
  if (IsPlayerUnitId(id)) GNOBROD = std::max<u8>(GNOBROD, static_cast<u8>(id - PlayerUnitBase));
}

// The game screen on a mission under way: a shipped map, a fleet of each side in the view.
void OpenGameScreen() {
  static bool open = false;
  if (open) return;
  open = true;
  static int argc = 1;
  static char arg0[] = "bench";
  static char* argv[] = {arg0, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  InstallClock(&fastClock);
  GameFolder = MAREVIA_GAME_DIR;
  InitUnitTypes();
  ResetGameState();
  GameType = 2;
  PlayerSide = 1;
  EnemySide = 2;
  if (!LoadMapFile(440).Ok) {
    std::fprintf(stderr, "map 440 missing from %s\n", MAREVIA_GAME_DIR);
    std::exit(1);
  }
  LoadGraphics();
  LoadTextureRow(1);
  // Open sea for the moving ship along row 3, columns 2..12, and ships of both sides below.
  for (i32 x = 1; x <= 14; ++x)
    for (i32 y = 1; y <= 14; ++y) GM(x, y) = 0;
  PlaceUnit(Ship, 43, 2, 3, 0);
  const u8 types[] = {63, 73, 53, 30, 46, 2};
  for (u16 i = 0; i < 12; ++i) {
    const u16 id = static_cast<u16>(i < 6 ? PlayerUnitBase + 2 + i : EnemyUnitBase + 1 + i - 6);
    PlaceUnit(id, types[i % 6], static_cast<u8>(2 + 2 * (i % 6)), static_cast<u8>(i < 6 ? 8 : 12), 4);
  }
  Form1 = new TForm1;
  Form1->Show();
  Form1->RepaintNow();
}

// The baseline: a 588 x 588 picture copied onto another, as the map box shows its buffer.
void BM_PlainCopy588(benchmark::State& state) {
  OpenGameScreen();
  QImage from(588, 588, QImage::Format_RGB32), to(588, 588, QImage::Format_RGB32);
  from.fill(Qt::blue);
  Canvas canvas(&to);
  for (auto _ : state) {
    canvas.Draw(0, 0, from);
    benchmark::DoNotOptimize(to.constBits());
  }
}
BENCHMARK(BM_PlainCopy588)->Unit(benchmark::kMicrosecond);

void BM_GameScreenRepaint(benchmark::State& state) {
  OpenGameScreen();
  for (auto _ : state) Form1->RepaintNow();
}
BENCHMARK(BM_GameScreenRepaint)->Unit(benchmark::kMicrosecond);

// The same after the game changed since the last paint: a computer ship comes into sight and
// goes again, so the mini-map works out every square anew.
void BM_GameScreenRepaintAfterAChange(benchmark::State& state) {
  OpenGameScreen();
  UnitRecord& seen = OBJ[EnemyUnitBase + 1];
  for (auto _ : state) {
    seen.VID = seen.VID == 1 ? 0 : 1;
    Form1->RepaintNow();
  }
  seen.VID = 1;
}
BENCHMARK(BM_GameScreenRepaintAfterAChange)->Unit(benchmark::kMicrosecond);

// A ship's move over ten cells, back and forth along row 3, with every redraw and sweep.
void BM_MoveOverTenCells(benchmark::State& state) {
  OpenGameScreen();
  UnitRecord& ship = OBJ[Ship];
  ship.Speed = 10;
  for (auto _ : state) {
    ship.Acted = 0;
    ship.PALJBA = 0;  // no contact to wait for
    ship.X2 = static_cast<u8>(ship.X == 2 ? 12 : 2);
    ship.Y2 = ship.Y;
    GMARKobj = Ship;
    MoveUnit(Ship);
    if (ship.Y != 3 || (ship.X != 2 && ship.X != 12)) state.SkipWithError("the ship did not move ten cells");
  }
}
BENCHMARK(BM_MoveOverTenCells)->Unit(benchmark::kMicrosecond);

}  // namespace
