// The renderers over the game's own sheets (the built game folder): cutting every sheet at
// start-up, and full redraws of both views and the mini-map over a busy 96 x 96 map.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "core/paths.h"
#include "display/graphics.h"
#include "display/mapsurfaces.h"
#include "display/minimap.h"
#include "display/views.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/units.h"
#include "state/unittypes.h"

namespace {

// The pictures come before the canvases because each canvas is built on the address of one, and
// globals in one file are initialised in the order they are written.
QImage box(588, 588, QImage::Format_RGB32);
QImage mini(200, 200, QImage::Format_RGB32);
QImage screen(800, 600, QImage::Format_RGB32);
Canvas boxCanvas(&box), miniCanvas(&mini), screenCanvas(&screen);
std::string caption = "STR";

// Qt goes on using argc and argv while the application object lives, so both are static. The
// platform variable is set before the constructor reads it, and a value already in the environment
// wins.
void EnsureApplication() {
  static int argc = 1;
  static char arg0[] = "bench";
  static char* argv[] = {arg0, nullptr};
  if (!QGuiApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
  }
}

// A unit of either side, seen, facing `heading`.
void PlaceUnit(u16 id, u8 type, u8 x, u8 y, u8 heading) {
  CreateUnitOnMap(id, type, {x, y});
  OBJ[id].Heading = heading;
  OBJ[id].VID = 1;
}

// Coasts, islands with tiles, textured sea, searched cells, ports, markers and a fleet of
// each side in the first view.
void BuildBusyMap() {
  // The benchmark library may call a benchmark function more than once, and the three redraw
  // benchmarks share this map, so only the first call builds it.
  static bool built = false;
  if (built) return;
  built = true;
  EnsureApplication();
  GameFolder = MAREVIA_GAME_DIR;
  InitUnitTypes();
  ResetGameState();
  MapWidth = MapHeight = 96;
  ClearMap();
  LoadGraphics();
  LoadTextureRow(1);
  CreateViewBitmaps();
  PrepareBackgroundImages();
  for (i32 x = 1; x <= 96; ++x)
    for (i32 y = 1; y <= 96; ++y) {
      // Cell (1, 2): 13 % 11 = 2, below 4, gives 37000 + 300 + 7400 = 44700. Cell (1, 4): 19 % 11
      // = 8 fails, but 1 + 4 is a multiple of 5, giving 500 + 10 = 510. A cell that meets neither
      // test stays as ClearMap left it.
      if ((x * 7 + y * 3) % 11 < 4) GM(x, y) = static_cast<MapCell>(37000 + 100 * ((x + y) % 5) + 3700 * ((x * y) % 4));
      else if ((x + y) % 5 == 0) GM(x, y) = static_cast<MapCell>(100 * (1 + (x * y) % 34) + 10 * (x % 3));
    }
  // Written after the fill, which would overwrite them; the first two cells are the squares of
  // ports 1 and 2 below.
  GM(5, 5) = 3700;
  GM(9, 12) = 3800;
  GM(12, 3) = 4400;
  for (long p = 1; p <= 2; ++p) Ports[p] = PortRecord{static_cast<u8>(p == 1 ? 5 : 9), static_cast<u8>(p == 1 ? 5 : 12)};
  Ports[0].X = 2;
  const u8 types[] = {43, 63, 73, 80, 10, 53, 2, 30};
  for (u16 i = 0; i < 24; ++i) {
    // i = 1 gives id 60002, type 63, square (7, 5) and heading 1. Both coordinates stay within
    // 2..14.
    const u16 id = static_cast<u16>(i < 12 ? 60001 + i : 60201 + i - 12);
    PlaceUnit(id, types[i % 8], static_cast<u8>(2 + (i * 5) % 13), static_cast<u8>(2 + (i * 3) % 13), static_cast<u8>(i % 8));
  }
  Surfaces.EKR = &boxCanvas;
  Surfaces.SMPBox = &miniCanvas;
  Surfaces.Screen = &screenCanvas;
  Surfaces.ViewSwitchCaption = [] { return caption; };
  LayoutMiniMap();
}

void BM_LoadGraphics(benchmark::State& state) {
  EnsureApplication();
  GameFolder = MAREVIA_GAME_DIR;
  for (auto _ : state) LoadGraphics();
}
BENCHMARK(BM_LoadGraphics)->Unit(benchmark::kMillisecond);

void BM_RedrawTacticalView(benchmark::State& state) {
  BuildBusyMap();
  caption = "STR";
  for (auto _ : state) RedrawTacticalView();
}
BENCHMARK(BM_RedrawTacticalView)->Unit(benchmark::kMillisecond);

void BM_RedrawStrategicView(benchmark::State& state) {
  BuildBusyMap();
  caption = "TAC";
  for (auto _ : state) RedrawStrategicView();
  // The mini-map benchmark does not set the caption itself, so the starting value is put back for
  // it.
  caption = "STR";
}
BENCHMARK(BM_RedrawStrategicView)->Unit(benchmark::kMillisecond);

void BM_RedrawMiniMap(benchmark::State& state) {
  BuildBusyMap();
  for (auto _ : state) RedrawMiniMap();
}
BENCHMARK(BM_RedrawMiniMap)->Unit(benchmark::kMillisecond);

}  // namespace
