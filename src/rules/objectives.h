#pragma once
// When a mission is over and with which outcome, and closing it. Both checks recompute
// GameOver (cleared first) and set MissionOutcome; the caller ends the mission at once
// when GameOver is set.
#include "core/types.h"

constexpr u8 OutcomeDefeat = 0;
constexpr u8 OutcomeMinorVictory = 1;
constexpr u8 OutcomeVictory = 2;
constexpr u8 OutcomeMajorVictory = 3;
constexpr u8 OutcomeAborted = 100;

// The Kind of objective block 1.
enum ObjectiveKind : u8 {
  KindNone = 0,
  KindConquer = 1,      // conquer all enemy major ports
  KindDefend = 2,       // defend own major ports
  KindEliminate = 3,    // eliminate Count enemy units of UnitType
  KindEscort = 4,       // escort units of UnitType to port Port
  KindDestroyAll = 5,   // destroy all enemy units
  KindTransports = 6,   // destroy transports
};

// Once EndMission has run for a mission (MissionEnded), both checks only keep GameOver set.
// The check of the player phase: after each move of a player unit, a repair, and a port
// taken by the player in a conquest mission.
void CheckMissionOutcome();
// The check at the end of each turn, after the enemy phase.
void CheckEndOfTurnOutcome();
// Adds the end-of-mission bonus, keeps the campaign's books, and hands over to the screen,
// which closes the game screen and shows the end form. It runs once per mission; a later
// call only keeps GameOver set.
void EndMission();

// The campaign's books (CampaignMissionCode and RecordCampaignMission, rules/campaign.h);
// tests put their own in place.
// The code of the mission at 1-based `position` of campaign `code`'s list, 0 for none.
extern u8 (*CampaignMissionCodeHook)(u8 code, u8 position);
// Enters the finished mission's result into CampaignState.
extern void (*RecordCampaignMissionHook)();

// The last id of the player's and of the computer's slots in use (GNOBROD and
// EnemyShipCount, kept to the 100 slots of a side).
u16 LastPlayerUnitId();
u16 LastComputerUnitId();
