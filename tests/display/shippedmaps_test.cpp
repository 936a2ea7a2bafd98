#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/paths.h"
#include "display/cellrender.h"
#include "display/graphics.h"
#include "display/mapsurfaces.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/mapfile.h"
#include "state/scenario.h"
#include "state/unittypes.h"
#include "testsheets.h"

// Every scenario's map, with the texture row it names, renders cell by cell in both views
// from the game's own sheets without a single picture the sheets lack.
TEST(ShippedMaps, EveryCellOfEveryScenarioMapHasItsPictures) {
  EnsureGuiApplication();
  GameFolder = MAREVIA_GAME_DIR;
  if (!std::filesystem::exists(ScenarioFilePath())) GTEST_SKIP() << "no scenario file in the game folder";
  InitUnitTypes();
  LoadGraphics();
  CreateViewBitmaps();
  PrepareBackgroundImages();
  std::string caption;
  Surfaces.ViewSwitchCaption = [&] { return caption; };
  // By texture row, so that each row is cut once.
  std::map<std::pair<u8, u16>, ScenarioRecord> pairs;
  for (const ScenarioRecord& row : ReadScenarioFile(ScenarioFilePath()))
    if (row.MapNumber != 0 && std::filesystem::exists(MapFilePath(row.MapNumber)))
      pairs.emplace(std::pair{row.TextureRow, row.MapNumber}, row);
  int rendered = 0;
  u8 textureRow = 0;
  for (const auto& [key, row] : pairs) {
    SCOPED_TRACE(MapFilePath(row.MapNumber) + ", texture row " + std::to_string(row.TextureRow));
    ResetGameState();
    PlayerSide = row.PlayerSide;
    EnemySide = row.EnemySide;
    ClearMap();
    const MapLoadResult loaded = LoadMapFile(row.MapNumber);
    ASSERT_TRUE(loaded.Ok) << loaded.Text();
    if (row.TextureRow != textureRow) LoadTextureRow(textureRow = row.TextureRow);
    RefusedPictureDraws = 0;
    // Each code once, at the first cell that holds it.
    std::set<MapCell> codes;
    for (i32 x = 1; x <= MapWidth; ++x)
      for (i32 y = 1; y <= MapHeight; ++y) {
        if (!codes.insert(GM(x, y)).second) continue;
        for (const char* view : {"STR", "TAC"}) {
          caption = view;
          ASSERT_TRUE(RenderMapCell(x, y)) << x << ", " << y;
        }
      }
    EXPECT_EQ(RefusedPictureDraws, 0);
    ++rendered;
  }
  Surfaces = MapSurfaces{};
  EXPECT_GT(rendered, 0);
}
