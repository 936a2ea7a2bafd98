#pragma once
// Score events: the one place where play changes the player's production points and the
// mission score. After every event the two labels of the game screen are rewritten.
#include <string>

#include "core/types.h"

constexpr u8 ScoreMajorPortTaken = 10;   // the player takes a computer major port (first time)
constexpr u8 ScoreMinorPortTaken = 20;   // ... a computer minor port (first time)
constexpr u8 ScoreEnemyDestroyed = 30;   // a computer unit of `type` is destroyed
constexpr u8 ScorePlayerUnitLost = 40;   // a player unit of `type` is lost
constexpr u8 ScoreEscortDelivered = 50;  // an escorted unit reached the goal port
constexpr u8 ScoreEndOfMission = 100;    // the end-of-mission bonus

// Applies event `code`; `type` is the unit type of codes 30 and 40 (others pass 0). Any
// other code changes nothing but still rewrites the labels.
void ApplyScoreEvent(u8 code, u8 type = 0);

// The texts of the two labels: "PP:" and the production points, "BOD:" and the score.
std::string ProductionPointsLabel();
std::string MissionScoreLabel();
