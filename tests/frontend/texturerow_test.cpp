#include <gtest/gtest.h>

#include <QTimer>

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
#include "frontend/u00_meni.h"
#include "frontend/u80_uvod.h"
#include "frontend/u_fkara.h"
#include "platform/displaymode.h"
#include "platform/messagebox.h"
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

// The program's own start-up (the start-up form cutting the sprite sheets) and nothing
// else: a mission set up at the briefing has its texture row's tiles, a second mission of
// the same run has its own, and a loaded game gets the row of its scenario back.
TEST(TextureRow, TheGameCutsTheRowOfEveryMissionItSetsUpOrLoads) {
  TestApp();
  FakeClock clock{1000, 1};
  FakeDisplayModes display;
  display.current = {800, 600, 32};
  std::vector<std::string> messages;
  static std::vector<std::string>* shown = nullptr;
  shown = &messages;
  InstallClock(&clock);
  InstallDisplayModes(&display);
  InstallMessageBoxHook([](const std::string& text) { shown->push_back(text); });
  InstallFatalExitHook([](int code) { TerminateApplication(code); });
  const std::string savedFolder = GameFolder;
  GameFolder = MAREVIA_GAME_DIR;
  LoadTextureRowHook = nullptr;  // whatever another test left: the program installs its own
  StartupFormShown = 0;
  GraphicsLoaded = 0;
  InitUnitTypes();
  ResetGameState();
  ResetCampaignState();
  TileImages = ImageList("TileImages", 42, 42, true);
  CreateForms();

  bool played = false;
  const fs::path save = fs::temp_directory_path() / ("marevia-tiles-" + std::to_string(getpid()));
  std::string path;
  QTimer player, limit;
  QObject::connect(&player, &QTimer::timeout, [&] {
    if (played || Form::Active() != F2_MENI || F0_KARA->isVisible()) return;
    played = true;
    NewCampaignMission(42);
    const u8 first = CurrentScenario.TextureRow;
    EXPECT_NE(OBJ[FirstUnitId].X, 0) << "the briefing set the mission up";
    EXPECT_EQ(TileImages.Count(), 34);
    const std::vector<QImage> firstTiles = Tiles();
    EXPECT_EQ(firstTiles, TilesOfRow(first));
    path = SaveGame(save.string());

    NewCampaignMission(72);
    const u8 second = CurrentScenario.TextureRow;
    EXPECT_NE(second, first) << "two missions of different rows";
    EXPECT_NE(OBJ[FirstUnitId].X, 0) << "the second mission is set up too";
    const std::vector<QImage> secondTiles = Tiles();
    EXPECT_NE(secondTiles, firstTiles);
    EXPECT_EQ(secondTiles, TilesOfRow(second));

    LoadGameForPlay(path);
    EXPECT_EQ(CurrentScenario.TextureRow, first);
    EXPECT_EQ(Tiles(), firstTiles);
    TerminateApplication(0);
  });
  QObject::connect(&limit, &QTimer::timeout, [] { TerminateApplication(99); });
  player.start(10);
  limit.setSingleShot(true);
  limit.start(20000);
  EXPECT_EQ(RunApplication(*F2_MENI), 0);
  EXPECT_TRUE(played);
  EXPECT_TRUE(messages.empty()) << messages[0];

  if (!path.empty()) fs::remove(path);
  for (Form* f : CreatedForms()) f->Close();
  DestroyForms();
  ResetApplicationTermination();  // the run ended the application: the tests after it show forms again
  BriefingFromGame = 0;           // nor do they find the game it loaded, which the state reset keeps
  ResetGameState();
  ResetCampaignState();
  GameFolder = savedFolder;
  InstallFatalExitHook(nullptr);
  InstallMessageBoxHook(nullptr);
  InstallDisplayModes(nullptr);
  InstallClock(nullptr);
}
