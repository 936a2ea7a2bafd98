#pragma once
// A clean game state over the small fixture game folder, with a clock that moves one
// millisecond per read so that every reseeding draw is repeatable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/clock.h"
#include "core/paths.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/scenario.h"
#include "state/setupnotes.h"
#include "state/unittypes.h"
#include "state/zones.h"

inline const std::string kSetUpFixture = std::string(MAREVIA_FIXTURES) + "/setup";

class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitUnitTypes();
    GameType = 2;
    ResetGameState();
    ResetCampaignState();
    GameType = 2;
    CurrentScenario = ScenarioRecord{};
    for (long z = 1; z <= 26; ++z) AiZones[z] = ZoneRecord{};
    ClearSetUpNotes();
    InstallClock(&clock_);
    GameFolder = kSetUpFixture;
  }
  void TearDown() override { InstallClock(nullptr); }

  // A private copy of the fixture folder for tests that change its files.
  std::string CopyFixture() {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() /
                         ("marevia-setup-" + std::to_string(getpid()) + "-" +
                          std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::copy(kSetUpFixture, dir, fs::copy_options::recursive);
    GameFolder = dir.string();
    return dir.string();
  }
  static void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

  // An empty 30 x 30 sea with the given home areas.
  static void OpenSea() {
    MapWidth = MapHeight = 30;
    GM.Fill(0);
  }
  static void HomeArea(long zone, u8 side, u8 x0, u8 y0, u8 heading) {
    AiZones[zone].Side = side;
    AiZones[zone].X0 = x0;
    AiZones[zone].Y0 = y0;
    AiZones[zone].Size = heading;
  }

  FakeClock clock_{1000, 1};
};
