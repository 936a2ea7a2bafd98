#include "rules/score.h"

#include "core/rounding.h"
#include "rules/objectives.h"
#include "rules/screen.h"
#include "state/gamestate.h"
#include "state/unittypes.h"

namespace {

// A MAJOR VICTORY turn this late marks a long mission, whose turns left pay 1 each, not 25.
constexpr u8 LongMissionTurns = 47;
constexpr i32 PointsPerTurnLeft = 25;
constexpr i32 PointsPerTurnLeftLong = 1;
constexpr i32 DifficultyStep = 50;

void AddScore(i32 points) { MissionScore = static_cast<u16>(MissionScore + points); }

i32 UnitValue(u8 type) { return UnitTypes[type].Price; }

// The last turn at which the outcome reached is still graded so, or 0 for none.
i32 OutcomeTurnLimit() {
  const MissionObjective& o = Objectives[1];
  const bool graded = MissionOutcome >= OutcomeMinorVictory && MissionOutcome <= OutcomeMajorVictory;
  if (!graded) return 0;
  switch (o.Kind) {
    case KindConquer:
    case KindEliminate:
    case KindDestroyAll:
      // MINOR VICTORY is threshold 3, VICTORY 2, MAJOR VICTORY 1.
      return o.Thresholds[4 - MissionOutcome];
    case KindDefend:
    case KindEscort:
      return o.TurnLimit;
    default:
      return 0;
  }
}

// Turns left before the limit of the outcome reached. A mission that ended after its limit
// has none left (counting on 8 bits would wrap to a huge bonus for being late).
i32 TurnsLeft() {
  const i32 limit = OutcomeTurnLimit();
  return limit > GVREME ? limit - GVREME : 0;
}

void ApplyEndOfMissionBonus() {
  static constexpr i32 kOutcomeBonus[] = {0, 100, 300, 500};
  if (MissionOutcome <= OutcomeMajorVictory) AddScore(kOutcomeBonus[MissionOutcome]);
  const bool longMission = Objectives[1].Thresholds[1] >= LongMissionTurns;
  AddScore(TurnsLeft() * (longMission ? PointsPerTurnLeftLong : PointsPerTurnLeft));
  if (Difficulty == 1 && MissionScore >= DifficultyStep) AddScore(-DifficultyStep);
  if (Difficulty == 3) AddScore(DifficultyStep);
}

}  // namespace

std::string ProductionPointsLabel() { return "PP:" + std::to_string(PlayerProductionPoints); }

std::string MissionScoreLabel() { return "BOD:" + std::to_string(MissionScore); }

void ApplyScoreEvent(u8 code, u8 type) {
  switch (code) {
    case ScoreMajorPortTaken:
      PlayerProductionPoints += 30;
      break;
    case ScoreMinorPortTaken:
      PlayerProductionPoints += 15;
      AddScore(8);
      break;
    case ScoreEnemyDestroyed:
      PlayerProductionPoints += static_cast<i32>(RoundHundredths(UnitValue(type), 14));
      if (Objectives[1].Kind != KindDestroyAll) AddScore(static_cast<i32>(RoundHundredths(UnitValue(type), 10)));
      break;
    case ScorePlayerUnitLost:
      PlayerProductionPoints -= static_cast<i32>(RoundHundredths(UnitValue(type), 14));
      break;
    case ScoreEscortDelivered:
      PlayerProductionPoints += 20;
      break;
    case ScoreEndOfMission:
      ApplyEndOfMissionBonus();
      break;
    default:
      break;
  }
  TheScreen().ShowScore(ProductionPointsLabel(), MissionScoreLabel());
}
