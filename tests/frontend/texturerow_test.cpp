#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "../platform/app.h"
#include "core/clock.h"
#include "core/paths.h"
#include "display/game_forms.h"
#include "display/graphics.h"
#include "frontend/forms.h"
#include "frontend/u80_uvod.h"
#include "state/gamestate.h"
#include "state/saves.h"
#include "state/scenario.h"
#include "state/setupnotes.h"
#include "state/unittypes.h"

namespace {

namespace fs = std::filesystem;

std::vector<QImage> Tiles() {
  std::vector<QImage> out;
  for (int i = 0; i < TileImages.Count(); ++i) out.push_back(TileImages.Image(i));
  return out;
}

// The tiles that texture row `row` of the game's sheet gives (cut anew into TileImages).
std::vector<QImage> TilesOfRow(u8 row) {
  LoadTextureRow(row);
  return Tiles();
}

void NewCampaignMission(u8 code) {
  ResetGameState();
  ResetCampaignState();
  CurrentScenario = ScenarioRecord{};
  GameType = 3;
  Difficulty = 2;
  ScenarioCode = code;
  F08_UVOD->Show();
  F08_UVOD->Close();
}

}  // namespace

// With nothing but the program's own start-up work (the sprite sheets cut as the start-up
// form cuts them), a mission set up at the briefing has its texture row's tiles, a second
// mission of the same run has its own, and a loaded game gets the row of its scenario back.
TEST(TextureRow, TheGameCutsTheRowOfEveryMissionItSetsUpOrLoads) {
  TestApp();
  FakeClock clock{1000, 1};
  InstallClock(&clock);
  const std::string savedFolder = GameFolder;
  GameFolder = MAREVIA_GAME_DIR;
  LoadTextureRowHook = nullptr;  // whatever another test left: the program installs its own
  InitUnitTypes();
  LoadGraphics();
  TileImages = ImageList("TileImages", 42, 42, true);
  CreateForms();

  NewCampaignMission(42);
  const u8 first = CurrentScenario.TextureRow;
  ASSERT_NE(OBJ[FirstUnitId].X, 0) << "the briefing set the mission up";
  EXPECT_EQ(TileImages.Count(), 34);
  const std::vector<QImage> firstTiles = Tiles();
  EXPECT_EQ(firstTiles, TilesOfRow(first));
  const fs::path save = fs::temp_directory_path() / ("marevia-tiles-" + std::to_string(getpid()));
  const std::string path = SaveGame(save.string());

  NewCampaignMission(72);
  const u8 second = CurrentScenario.TextureRow;
  ASSERT_NE(second, first) << "two missions of different rows";
  ASSERT_NE(OBJ[FirstUnitId].X, 0) << "the second mission is set up too";
  const std::vector<QImage> secondTiles = Tiles();
  EXPECT_NE(secondTiles, firstTiles);
  EXPECT_EQ(secondTiles, TilesOfRow(second));

  LoadGameForPlay(path);
  EXPECT_EQ(CurrentScenario.TextureRow, first);
  EXPECT_EQ(Tiles(), firstTiles);

  fs::remove(path);
  for (Form* f : CreatedForms()) f->Close();
  DestroyForms();
  ResetGameState();
  ResetCampaignState();
  GameFolder = savedFolder;
  InstallClock(nullptr);
}
