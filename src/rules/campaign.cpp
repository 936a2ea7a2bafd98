/*
 * Keeps a campaign's progress in the shared CampaignState. RecordCampaignMission must run before
 * AdvanceAfterMission, which moves MissionIndex on or clears the campaign. CampaignMissionCode
 * reports the end of the mission list through Finished as well as its result, and
 * AdvanceAfterMission reads that flag to choose between the next briefing and the menu.
 */
#include "rules/campaign.h"

#include <algorithm>

#include "core/rounding.h"
#include "rules/objectives.h"
#include "rules/ports.h"
#include "state/gamestate.h"
#include "state/scenario.h"

u8 CampaignMissionCode(u8 code, u8 position) {
  u8 result = 0;
  if (position >= 1 && position <= 16)
    for (const ScenarioRecord& row : ReadScenarioFile(ScenarioFilePath()))
      if (row.Kind == CampaignKind && row.Code == code) result = row.CampaignCodes[position];
  if (result == 0) CampaignState.Finished = 1;
  return result;
}

u16 MaxMissionScore() {
  int minorPorts = 0;
  for (u8 p = 1; p <= PortCount(); ++p)
    if (Ports[p].InitialOwner == PortOwnerComputer && Ports[p].PortClass == MinorPort) ++minorPorts;
  if (Objectives[1].Kind == KindDestroyAll) EnemyFleetValue = 0;
  // A fleet value of 10000 and 3 minor ports give 700 + 24 + 550 = 1274.
  return static_cast<u16>(RoundHundredths(EnemyFleetValue, 7) + 8 * minorPorts + 550);
}

void RecordCampaignMission() {
  CampaignRecord& c = CampaignState;
  c.CarriedPoints = static_cast<u16>(std::clamp<i32>(PlayerProductionPoints, 0, 0xFFFF));
  // A campaign's total stays at the largest score the field holds rather than wrapping to a
  // small one.
  c.Score = static_cast<u16>(std::min<int>(c.Score + MissionScore, 0xFFFF));
  // With an index outside the table, the carried points and total above are still kept; only the
  // mission's own entry is skipped.
  if (!c.Missions.InRange(c.MissionIndex)) return;
  CampaignMission& m = c.Missions[c.MissionIndex];
  m.Outcome = MissionOutcome;
  m.MaxScore = MaxMissionScore();
  m.Score = MissionScore;
}

AfterMission AdvanceAfterMission() {
  ResetGameState();
  if (GameType == 3 && (MissionOutcome == OutcomeDefeat || MissionOutcome == OutcomeAborted)) GameType = 2;
  if (GameType != 3) {
    ResetCampaignState();
    return AfterMission::Menu;
  }
  CampaignState.MissionIndex = static_cast<u8>(CampaignState.MissionIndex + 1);
  ScenarioCode = CampaignMissionCode(static_cast<u8>(CampaignState.Code & 0xFF), CampaignState.MissionIndex);
  if (CampaignState.Finished == 1) {
    ResetCampaignState();
    return AfterMission::Menu;
  }
  return ScenarioCode > 0 ? AfterMission::Briefing : AfterMission::Menu;
}
