#pragma once
// A campaign's books from mission to mission: the code of its next mission, the best score a
// mission allows (the scale of the mission ranks), the result of a won mission, and what
// follows the end form once the player has left it.
#include "core/types.h"

// The code at 1-based `position` in the mission list of the campaign row whose code is
// `code` (the last such row of the scenario file wins); 0 when there is none, and then the
// campaign is finished. A position outside the list's 16 places has no code.
u8 CampaignMissionCode(u8 code, u8 position);

// The best score the mission in play allows: the enemy fleet value x 0.07, 8 for every minor
// port the computer held at the start, and 550. A mission of destroying every enemy unit
// counts no fleet value, and EnemyFleetValue stays 0 afterwards.
u16 MaxMissionScore();

// Enters the won mission in play at CampaignState.MissionIndex: the production points it
// leaves for the next mission, its score added to the campaign's, its outcome and scores.
void RecordCampaignMission();

// What the game shows once the player has left the end form.
enum class AfterMission : u8 {
  Menu,      // a death match, a mission, a lost or aborted or finished campaign
  Briefing,  // the campaign's next mission, whose code is now ScenarioCode
};

// The game state's side of leaving the end form: the mission's state is cleared; a campaign
// that was lost or aborted goes on as a mission game and is cleared; a campaign still running
// moves to its next mission (ScenarioCode), one that has run out of missions is cleared.
AfterMission AdvanceAfterMission();
