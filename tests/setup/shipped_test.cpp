/*
 * Runs the mission set-up on the real data of the built game folder instead of the fixture. Each
 * run resets the global state, loads a scenario row, copies its sides and map number into the
 * globals that the set-up works from, places the forces and port artillery, and then has
 * SetUpInvariantFaults check the result.
 */
#include <algorithm>
#include <filesystem>

#include "fixture.h"
#include "invariants.h"
#include "state/forces.h"
#include "state/mapfile.h"
#include "state/setup.h"

using ShippedScenarios = GameStateTest;

// Every playable row of the shipped scenario file, at every difficulty, set up from the
// built game folder, with every invariant of a set-up checked.
TEST_F(ShippedScenarios, EverySetUpKeepsTheInvariants) {
  GameFolder = MAREVIA_GAME_DIR;
  if (!std::filesystem::exists(GamePath("\\BAZE\\TAKT.TXT")))
    GTEST_SKIP() << "the game folder has no starting forces yet";
  const std::vector<ScenarioRecord> rows = ReadScenarioFile(ScenarioFilePath());
  // The test is skipped only when no row has its map; once one exists, a missing map fails it.
  if (std::none_of(rows.begin(), rows.end(),
                   [](const ScenarioRecord& r) { return std::filesystem::exists(MapFilePath(r.MapNumber)); }))
    GTEST_SKIP() << "the game folder has no maps yet";
  int setUps = 0;
  for (const ScenarioRecord& row : rows) {
    if (row.Kind == CampaignKind) continue;
    ASSERT_TRUE(std::filesystem::exists(MapFilePath(row.MapNumber))) << "row " << row.Number << ": no map " << row.MapNumber;
    for (u8 level = 1; level <= 3; ++level) {
      SetUp();
      // SetUp resets the folder and game type, so these assignments must follow it.
      GameFolder = MAREVIA_GAME_DIR;
      GameType = row.Kind;
      Difficulty = level;
      clock_.Set(row.Number * 1000 + level);
      LoadScenarioDetails(static_cast<u8>(row.Number));
      PlayerSide = CurrentScenario.PlayerSide;
      EnemySide = CurrentScenario.EnemySide;
      MapNumber = CurrentScenario.MapNumber;
      SetUpMission();
      SpawnPortArtillery(CurrentScenario.EnemyPortBonus, CurrentScenario.EnemyPortBonusVariety);
      const std::string where = "row " + std::to_string(row.Number) + " level " + std::to_string(level);
      EXPECT_GT(GNOBROD, 0) << where;
      EXPECT_GT(EnemyShipCount, 0) << where;
      const auto faults = SetUpInvariantFaults();
      // The message is built only when the check fails, so an empty list is never indexed.
      EXPECT_TRUE(faults.empty()) << where << ": " << faults[0];
      EXPECT_TRUE(SetUpNotes.empty()) << where << ": " << SetUpNotes[0];
      ++setUps;
    }
  }
  EXPECT_EQ(setUps, 66 * 3);
}
