/*
 * Checks how ApplyScoreEvent changes PlayerProductionPoints and MissionScore, and that mission
 * events refresh the score labels. Both tests run a table of cases in one game: each case writes
 * the globals that matter to it, applies one event and compares the results with fixed totals.
 * State and recorded screen calls carry over from case to case, so each case has to overwrite or
 * clear what the one before left.
 */
#include "rules/score.h"

#include <gtest/gtest.h>

#include "rules/objectives.h"
#include "score_fixture.h"

namespace {

class ScoreEvents : public RulesGame {};

// The last score labels the screen was given.
std::string LastLabels(const RecordingScreen& screen) {
  const std::vector<ScreenCall> calls = screen.CallsOf(ScreenCallKind::ShowScore);
  // Empty text when no label was drawn turns into an ordinary mismatch; back() on an empty vector
  // would be undefined behaviour.
  return calls.empty() ? "" : calls.back().Text;
}

}  // namespace

TEST_F(ScoreEvents, EachEventPaysItsPointsAndRewritesTheLabels) {
  struct Case {
    const char* what;
    u8 kind, code, type;
    i32 points;
    u16 score;
    i32 wantPoints;
    u16 wantScore;
    const char* labels;
  };
  // The destroyed rows fit 14 percent of the ship's value in production points and 10 percent in
  // score: 25 gives 3.5 and 2.5, kept as 4 and 2. A loss takes the 14 percent away, 5 - 10 = -5,
  // so the points must be signed.
  const Case cases[] = {
      {"major port", 1, 10, 0, 5, 3, 35, 3, "PP:35 BOD:3"},
      {"minor port", 1, 20, 0, 5, 3, 20, 11, "PP:20 BOD:11"},
      {"destroyer destroyed", 1, 30, 43, 0, 0, 7, 5, "PP:7 BOD:5"},
      {"destroyer destroyed, destroy all", 5, 30, 43, 0, 0, 7, 0, "PP:7 BOD:0"},
      {"transporter (25) destroyed: 3.5 and 2.5 to even", 1, 30, 2, 0, 0, 4, 2, "PP:4 BOD:2"},
      {"light carrier (125) destroyed: 17.5 and 12.5 to even", 1, 30, 70, 0, 0, 18, 12, "PP:18 BOD:12"},
      {"light cruiser (75) lost: 10.5 to 10, below zero", 1, 40, 50, 5, 9, -5, 9, "PP:-5 BOD:9"},
      {"escort delivered", 4, 50, 0, 1, 2, 21, 2, "PP:21 BOD:2"},
      {"unknown code", 1, 77, 43, 12, 4, 12, 4, "PP:12 BOD:4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the count of exactly one ShowScore call would fail from the second case on.
    screen.Calls.clear();
    Objectives[1].Kind = c.kind;
    PlayerProductionPoints = c.points;
    MissionScore = c.score;
    ApplyScoreEvent(c.code, c.type);
    EXPECT_EQ(PlayerProductionPoints, c.wantPoints);
    EXPECT_EQ(MissionScore, c.wantScore);
    EXPECT_EQ(screen.CallsOf(ScreenCallKind::ShowScore).size(), 1u);
    EXPECT_EQ(LastLabels(screen), c.labels);
  }
}

TEST_F(ScoreEvents, EndOfMissionBonusByOutcomeTurnsLeftAndDifficulty) {
  struct Case {
    const char* what;
    u8 outcome, kind, major, victory, minor, turnLimit;
    u16 turn;
    u8 difficulty;
    u16 score, want;
  };
  // Outcomes 3, 2 and 1 start from 500, 300 and 100, and a turn left adds 25 in the short
  // missions: 500 + 4 * 25 = 600. Difficulty 3 adds 50 more, so the escort row is 10 + 300 + 5 *
  // 25 + 50 = 485.
  const Case cases[] = {
      {"major victory on turn 8 of 12, captain", 3, 1, 12, 15, 20, 0, 8, 2, 0, 600},
      {"the same in a long mission: a turn left pays 1", 3, 1, 50, 55, 60, 0, 8, 2, 0, 542},
      {"victory: turns left to the VICTORY turn", 2, 3, 10, 14, 18, 0, 12, 2, 0, 350},
      {"minor victory: turns left to the MINOR VICTORY turn", 1, 5, 10, 14, 18, 0, 12, 2, 0, 250},
      {"defence: turns left to the last turn", 1, 2, 3, 2, 1, 20, 15, 2, 0, 225},
      {"escort, admiral", 2, 4, 3, 2, 1, 20, 15, 3, 10, 485},
      {"objective of kind 6: no turns left", 2, 6, 12, 15, 20, 20, 8, 2, 0, 300},
      {"defeat at cadet below 50: nothing taken", 0, 1, 12, 15, 20, 0, 8, 1, 40, 40},
      {"defeat at cadet from 70", 0, 1, 12, 15, 20, 0, 8, 1, 70, 20},
      {"aborted: only the difficulty step", 100, 1, 12, 15, 20, 0, 8, 3, 10, 60},
      {"ended after the last turn: no turns left, no wrap", 2, 4, 3, 2, 1, 10, 11, 2, 0, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MissionOutcome = c.outcome;
    Objective(c.kind, c.major, c.victory, c.minor);
    Objectives[1].TurnLimit = c.turnLimit;
    GVREME = c.turn;
    Difficulty = c.difficulty;
    MissionScore = c.score;
    // The bonus goes to the score alone, so this value must come through unchanged.
    PlayerProductionPoints = 3;
    ApplyScoreEvent(ScoreEndOfMission);
    EXPECT_EQ(MissionScore, c.want);
    EXPECT_EQ(PlayerProductionPoints, 3);
  }
}
