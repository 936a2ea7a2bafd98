/*
 * Loads one scenario row at three difficulty levels from the game data folder and checks the code
 * lookup and a rejected number.
 */
#include "core/errors.h"
#include "fixture.h"
#include "state/forces.h"

using ScenarioDetails = GameStateTest;

TEST_F(ScenarioDetails, ShippedRowsLoadWithTheDifficultyApplied) {
  GameFolder = MAREVIA_GAME_DIR;
  EXPECT_EQ(ScenarioNumberForCode(37), 4);
  EXPECT_EQ(ScenarioNumberForCode(213), 48);
  EXPECT_EQ(ScenarioNumberForCode(1), 0);
  // Rows follow level and columns the threshold, both shifted down by one: level 2, threshold 3
  // reads want[1][2], 27.
  const std::array<u8, 3> want[] = {{23, 26, 29}, {21, 24, 27}, {20, 22, 25}};
  for (u8 level = 1; level <= 3; ++level) {
    Difficulty = level;
    CurrentScenario.Number = 77;
    LoadScenarioDetails(4);
    EXPECT_EQ(CurrentScenario.Code, 37);
    EXPECT_EQ(CurrentScenario.MapNumber, 520);
    EXPECT_EQ(CurrentScenario.Number, 77);  // not taken from the row
    EXPECT_EQ(Objectives[1].Kind, 1);
    for (long i = 1; i <= 3; ++i) EXPECT_EQ(Objectives[1].Thresholds[i], want[level - 1][i - 1]) << int(level);
  }
  EXPECT_THROW(LoadScenarioDetails(200), DataFileError);
}
