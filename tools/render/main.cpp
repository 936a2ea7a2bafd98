// marevia_render GAME_FOLDER MAP_NUMBER OUT_FOLDER
// marevia_render GAME_FOLDER row:N OUT_FOLDER
// marevia_render GAME_FOLDER row:N OUT_FOLDER TURNS
//
// With row:N the scenario of row N of the scenario file is set up as the briefing sets it
// up at turn 0 (its forces, groups, garrisons, aircraft and port artillery) and drawn with
// every computer unit shown, centred on the player's first unit. With TURNS the scenario is
// then played headless for that many turns (at CAPTAIN, the hunting commander) and drawn
// as it stands, centred on the computer's first ship in play. Otherwise:
// Loads map MAP_NUMBER of the game folder with the texture row its scenario names, places a
// small fleet of each side near the map's first ports (ships in all headings, a diagonal
// two-cell ship of each side with its corner overlays, a plane over its carrier, a hidden
// computer ship, a last-known marker, port artillery, a move range and searched cells) and
// writes tactical.png, strategic.png, minimap.png and screen.png (the three together where
// the game screen shows them).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/errors.h"
#include "autoplay.h"
#include "core/paths.h"
#include "display/graphics.h"
#include "display/mapscreen.h"
#include "display/mapsurfaces.h"
#include "display/minimap.h"
#include "display/views.h"
#include "rules/markerkinds.h"
#include "rules/overlays.h"
#include "rules/reach.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/mapfile.h"
#include "state/forces.h"
#include "state/scenario.h"
#include "state/setup.h"
#include "state/units.h"
#include "state/unittypes.h"

namespace {

// The renderers' part of the screen seam; what the rules would also ask is not needed here.
class ToolScreen : public MapScreen {
 public:
  void InsertReportLine(const std::string&) override {}
  void ShowMessage(u8) override {}
  void AnimateExplosion(i32, i32) override {}
  void WaitForFireTarget() override { GameMode = 1; }
  void EndMission() override {}
  void DrawUnitInfo(u16, u8) override {}
  void DrawCombatStatBar(u16, u8) override {}
  void DrawShipStatusStrip() override {}
  bool IsGameScreenActive() override { return true; }
  void ShowPhaseLabel(const std::string&, u32, u32) override {}
  void HidePhaseLabel() override {}
  void EnableRepairButton(bool) override {}
  void ShowScore(const std::string&, const std::string&) override {}
  void ShowMessageBox(const std::string&) override {}
};

u8 TextureRowOfMap(u16 map) {
  try {
    for (const ScenarioRecord& row : ReadScenarioFile(ScenarioFilePath()))
      if (row.MapNumber == map && row.TextureRow >= 1 && row.TextureRow <= 17) return row.TextureRow;
  } catch (const DataFileError&) {
  }
  return 1;
}

// The free sea cell nearest to (x, y), searched ring by ring; for a two-cell ship its stern
// cell must be free sea too.
CellPos FreeSeaNear(i32 x, i32 y, bool twoCell = false, u8 heading = 0) {
  for (i32 r = 0; r < 100; ++r)
    for (i32 dx = -r; dx <= r; ++dx)
      for (i32 dy = -r; dy <= r; ++dy) {
        if (std::abs(dx) != r && std::abs(dy) != r) continue;
        if (!IsFreeSeaCell(x + dx, y + dy)) continue;
        const CellPos stern = SternCell(x + dx, y + dy, heading);
        if (!twoCell || IsFreeSeaCell(stern.x, stern.y)) return {x + dx, y + dy};
      }
  return {0, 0};
}

bool PlaceShip(u16 id, u8 type, CellPos near, u8 heading, bool seen) {
  const bool twoCell = IsTwoCellType(type);
  const CellPos at = FreeSeaNear(near.x, near.y, twoCell, heading);
  if (at.x == 0) return false;
  CreateUnitOnMap(id, type, at);
  UnitRecord& unit = OBJ[id];
  unit.Heading = heading;
  unit.VID = seen ? 1 : 0;
  unit.OverlaySet = UnitTypes[type].OverlaySet;
  if (twoCell) {
    const CellPos stern = SternCell(at.x, at.y, heading);
    SetUnitPosition(static_cast<u16>(id + SternOffset), static_cast<u8>(stern.x), static_cast<u8>(stern.y), heading);
    OBJ[id + SternOffset].VID = unit.VID;
    if (heading % 2 == 1) UpdateDiagonalOverlay(id, AddOverlay);
  }
  return true;
}

CellPos PortOf(u8 owner, CellPos otherwise) {
  for (long p = 1; p <= Ports[0].X; ++p)
    if (Ports[p].Owner == owner) return {Ports[p].X, Ports[p].Y};
  return otherwise;
}

void PlaceForces() {
  const CellPos middle{MapWidth / 2, MapHeight / 2};
  const CellPos home = PortOf(1, middle);
  const CellPos enemyPort = PortOf(2, {home.x + 6, home.y + 4});
  // The computer's ships close by, so that one view shows both sides.
  const CellPos enemy{home.x + 2, home.y - 4};
  struct Ship {
    u16 id;
    u8 type;
    i32 dx, dy;
    u8 heading;
    bool seen;
  };
  const Ship ships[] = {
      {60001, 43, 2, 1, 0, true},  {60002, 63, 4, 3, 1, true},  {60003, 73, 1, 4, 2, true},
      {60004, 13, 3, -2, 6, true}, {60005, 3, -2, 2, 4, true},  {60006, 53, 5, 0, 7, true},
      {60007, 30, -3, -1, 3, true},
      {60201, 56, 4, 1, 5, true},  {60202, 46, -2, 2, 4, true}, {60203, 10, 2, -3, 0, false},
      {60204, 66, -4, 0, 3, true}, {60205, 23, 0, 4, 6, true},
  };
  for (const Ship& s : ships) {
    const CellPos base = IsPlayerUnitId(s.id) ? home : enemy;
    if (!PlaceShip(s.id, s.type, {base.x + s.dx, base.y + s.dy}, s.heading, s.seen))
      std::fprintf(stderr, "no free sea for unit %u\n", s.id);
  }
  OBJ[60001].Marked = 1;
  OBJ[60002].Acted = 1;
  OBJ[60201].oklop = 3;
  // A fighter over the carrier.
  UnitRecord& carrier = OBJ[60003];
  if (carrier.X != 0) {
    CreateUnitOnMap(60020, 80, {carrier.X, carrier.Y});
    OBJ[60020].Heading = 6;
    OBJ[60020].ISPOD = 60003;
  }
  // Port artillery beside the computer's port.
  const CellPos gun = FreeSeaNear(enemyPort.x + 1, enemyPort.y);
  if (gun.x != 0) {
    CreateUnitOnMap(60290, 100, gun);
    OBJ[60290].VID = 1;
  }
  // A last-known marker of a heavy cruiser, searched sea and a move range around the
  // selected ship.
  const CellPos marker = FreeSeaNear(enemy.x - 1, enemy.y - 3);
  if (marker.x != 0) GM(marker.x, marker.y) = static_cast<MapCell>((MarkerKindForType(56) + 36) * 100 + 10);
  const UnitRecord& selected = OBJ[60001];
  for (i32 dx = -2; dx <= 2; ++dx)
    for (i32 dy = -2; dy <= 2; ++dy)
      if (IsFreeSeaCell(selected.X + dx, selected.Y + dy) && GM(selected.X + dx, selected.Y + dy) % 100 == 0)
        GM(selected.X + dx, selected.Y + dy) += 10;  // searched
  OBJ[60001].Speed = UnitTypes[selected.TIP].Speed;  // placed without one
  ShowMoveRange(60001, true);
  GMARKobj = 60001;
  ShowRangeCircle = 1;
  ViewOriginX = std::clamp<i32>(home.x - 7, 0, MapWidth - ViewColumns);
  ViewOriginY = std::clamp<i32>(home.y - 7, 0, MapHeight - ViewRows);
}

bool Save(const QImage& image, const std::string& path) {
  if (image.save(QString::fromStdString(path), "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

// Sets up row `row` of the scenario file at turn 0 and shows every unit.
void SetUpScenarioRow(u8 row) {
  const std::vector<ScenarioRecord> rows = ReadScenarioFile(ScenarioFilePath());
  if (row < 1 || row > rows.size()) throw DataFileError("no scenario row " + std::to_string(row));
  GameType = rows[row - 1].Kind;  // the details keep the kind of the row in play, not the file's
  LoadScenarioDetails(row);
  PlayerSide = CurrentScenario.PlayerSide;
  EnemySide = CurrentScenario.EnemySide;
  MapNumber = CurrentScenario.MapNumber;
  SetUpMission();
  SpawnPortArtillery(CurrentScenario.EnemyPortBonus, CurrentScenario.EnemyPortBonusVariety);
  for (long id = FirstUnitId; id <= LastUnitId; ++id)
    if (OBJ[id].X != 0) OBJ[id].VID = 1;
  std::fprintf(stderr, "row %u: map %u, %d x %d, %u player units, %u computer units\n", row, MapNumber, MapWidth,
               MapHeight, GNOBROD, EnemyShipCount);
  const UnitRecord& first = OBJ[PlayerUnitBase + 1];
  ViewOriginX = std::clamp<i32>(first.X - 7, 0, std::max(0, MapWidth - ViewColumns));
  ViewOriginY = std::clamp<i32>(first.Y - 7, 0, std::max(0, MapHeight - ViewRows));
}

// Plays row `row` for `turns` turns and shows every unit, the view on the computer's first
// ship in play.
void PlayScenarioRow(const std::string& folder, u8 row, u16 turns) {
  const PlayResult result = PlayScenario(folder, row, 2, turns, 1234);
  std::fprintf(stderr, "%s\n", ResultLine(result).c_str());
  if (!result.Fault.empty()) throw DataFileError(result.Fault);
  u16 shown = PlayerUnitBase + 1;
  for (u16 id = EnemyUnitBase + 1; id <= EnemyUnitBase + EnemyShipCount; ++id)
    if (OBJ[id].Active && OBJ[id].X != 0 && !IsPortArtilleryType(OBJ[id].TIP)) {
      shown = id;
      break;
    }
  for (long id = FirstUnitId; id <= LastUnitId; ++id)
    if (OBJ[id].X != 0) OBJ[id].VID = 1;
  ViewOriginX = std::clamp<i32>(OBJ[shown].X - 7, 0, std::max(0, MapWidth - ViewColumns));
  ViewOriginY = std::clamp<i32>(OBJ[shown].Y - 7, 0, std::max(0, MapHeight - ViewRows));
}

int Run(const std::string& folder, const std::string& what, const std::string& out, int turns) {
  GameFolder = folder;
  InitUnitTypes();
  ResetGameState();
  const bool scenario = what.rfind("row:", 0) == 0;
  u16 map = 0;
  LoadGraphics();
  if (scenario && turns > 0) {
    PlayScenarioRow(folder, static_cast<u8>(std::stoi(what.substr(4))), static_cast<u16>(turns));
    map = MapNumber;
  } else if (scenario) {
    SetUpScenarioRow(static_cast<u8>(std::stoi(what.substr(4))));
    map = MapNumber;
  } else {
    map = static_cast<u16>(std::stoi(what));
    PlayerSide = 1;
    EnemySide = 2;
    ClearMap();
    const MapLoadResult loaded = LoadMapFile(map);
    if (!loaded.Ok) {
      std::fprintf(stderr, "%s\n", loaded.Text().c_str());
      return 1;
    }
  }
  LoadTextureRow(TextureRowOfMap(map));
  CreateViewBitmaps();
  PrepareBackgroundImages();

  QImage box(588, 588, QImage::Format_RGB32), mini(200, 200, QImage::Format_RGB32),
      screen(800, 600, QImage::Format_RGB32);
  box.fill(Qt::black);
  mini.fill(Qt::black);
  screen.fill(QColor(192, 192, 192));
  Canvas boxCanvas(&box), miniCanvas(&mini), screenCanvas(&screen);
  std::string caption = "STR";
  QRect miniPlace;
  Surfaces.EKR = &boxCanvas;
  Surfaces.SMPBox = &miniCanvas;
  Surfaces.Screen = &screenCanvas;
  Surfaces.ViewSwitchCaption = [&] { return caption; };
  Surfaces.PlaceMiniMap = [&](int left, int top, int width, int height) { miniPlace = QRect(left, top, width, height); };
  ToolScreen tool;
  InstallScreen(&tool);

  if (!scenario) PlaceForces();
  LayoutMiniMap();
  RedrawTacticalView();
  RedrawMiniMap();
  const QImage tactical = box.copy();
  const QImage miniTactical = mini.copy(0, 0, miniPlace.width(), miniPlace.height());

  DrawMiniMapFrame(ViewOriginX, ViewOriginY);
  caption = "TAC";
  const i32 n = StrategicViewCells();
  ViewOriginX = std::clamp<i32>(ViewOriginX - (n - 14) / 2, 0, std::max(0, MapWidth - n));
  ViewOriginY = std::clamp<i32>(ViewOriginY - (n - 14) / 2, 0, std::max(0, MapHeight - n));
  RedrawStrategicView();
  DrawMiniMapFrame(ViewOriginX, ViewOriginY);
  const QImage strategic = box.copy();

  QImage whole = screen.copy();
  QPainter p(&whole);
  p.drawImage(1, 1, tactical);
  p.drawImage(miniPlace.topLeft(), miniTactical);
  p.end();
  const bool ok = Save(tactical, out + "/tactical.png") && Save(strategic, out + "/strategic.png") &&
                  Save(mini.copy(0, 0, miniPlace.width(), miniPlace.height()), out + "/minimap.png") &&
                  Save(whole, out + "/screen.png");
  InstallScreen(nullptr);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s GAME_FOLDER MAP_NUMBER|row:N OUT_FOLDER [TURNS]\n", argv[0]);
    return 2;
  }
  try {
    return Run(argv[1], argv[2], argv[3], argc == 5 ? std::stoi(argv[4]) : 0);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
