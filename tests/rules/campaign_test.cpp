#include "rules/campaign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/paths.h"
#include "rules/fire.h"
#include "rules/objectives.h"
#include "rules/ports.h"
#include "score_fixture.h"
#include "state/forces.h"
#include "state/scenario.h"
#include "state/scores.h"
#include "state/setup.h"

namespace {

// The game's own folder (its scenario file) over the rules fixture.
class Campaign : public RulesGame {
 protected:
  void SetUp() override {
    RulesGame::SetUp();
    GameFolder = MAREVIA_GAME_DIR;
  }
  void TearDown() override {
    GameFolder = saved_;
    GameType = 2;  // the tests after these know nothing of campaigns
    ResetGameState();
    ResetCampaignState();
    RulesGame::TearDown();
  }
  std::string saved_ = GameFolder;
};

// The campaign row of the scenario file with `code`.
ScenarioRecord CampaignRow(u8 code) {
  for (const ScenarioRecord& r : ReadScenarioFile(ScenarioFilePath()))
    if (r.Kind == CampaignKind && r.Code == code) return r;
  ADD_FAILURE() << "no campaign " << int(code);
  return {};
}

}  // namespace

TEST_F(Campaign, MaxMissionScoreCountsFleetValueAndTheComputersMinorPorts) {
  EnemyFleetValue = 1000;
  for (int i = 0; i < 3; ++i) Port(static_cast<u8>(5 + i), 5, 2, 2);
  Port(9, 5, 2, 1);   // a major port counts nothing
  Port(10, 5, 1, 2);  // nor a minor port the player held at the start
  Ports[4].Owner = 1;  // taken since: what counts is who held it first
  Objectives[1].Kind = KindConquer;
  EXPECT_EQ(MaxMissionScore(), 70 + 24 + 550);
  EXPECT_EQ(EnemyFleetValue, 1000);
  Objectives[1].Kind = KindDestroyAll;
  EXPECT_EQ(MaxMissionScore(), 24 + 550);
  EXPECT_EQ(EnemyFleetValue, 0);  // lasting
  // 25 x 0.07 = 1.75 rounds to 2; 50 x 0.07 = 3.5 to the even 4; 150 x 0.07 = 10.5 to 10.
  Objectives[1].Kind = KindConquer;
  for (auto [value, want] : {std::pair{25, 2}, {50, 4}, {150, 10}}) {
    EnemyFleetValue = static_cast<u16>(value);
    EXPECT_EQ(MaxMissionScore(), want + 24 + 550) << value;
  }
}

TEST_F(Campaign, MissionCodesComeFromTheCampaignRowAndRunOut) {
  const ScenarioRecord japan = CampaignRow(213);
  int missions = 0;
  while (missions < 16 && japan.CampaignCodes[missions + 1] != 0) ++missions;
  ASSERT_GE(missions, 3);
  for (int k = 1; k <= missions; ++k) {
    EXPECT_EQ(CampaignMissionCode(213, static_cast<u8>(k)), japan.CampaignCodes[k]) << k;
    EXPECT_EQ(CampaignState.Finished, 0);
  }
  EXPECT_EQ(CampaignMissionCode(213, static_cast<u8>(missions + 1)), 0);
  EXPECT_EQ(CampaignState.Finished, 1);
  for (u8 position : {u8{0}, u8{17}, u8{255}}) {
    CampaignState.Finished = 0;
    EXPECT_EQ(CampaignMissionCode(213, position), 0) << int(position);
    EXPECT_EQ(CampaignState.Finished, 1);
  }
  CampaignState.Finished = 0;
  EXPECT_EQ(CampaignMissionCode(37, 1), 0);  // a mission's code is no campaign
  EXPECT_EQ(CampaignState.Finished, 1);
}

TEST_F(Campaign, AWonMissionIsBookedWithItsPointsAndScale) {
  GameType = 3;
  CampaignState.MissionIndex = 2;
  CampaignState.Score = 700;
  MissionOutcome = OutcomeVictory;
  MissionScore = 450;
  PlayerProductionPoints = 123;
  EnemyFleetValue = 1000;
  RecordCampaignMission();
  EXPECT_EQ(CampaignState.CarriedPoints, 123);
  EXPECT_EQ(CampaignState.Score, 1150);
  EXPECT_EQ(CampaignState.Missions[2].Outcome, OutcomeVictory);
  EXPECT_EQ(CampaignState.Missions[2].Score, 450);
  EXPECT_EQ(CampaignState.Missions[2].MaxScore, 70 + 550);
  EXPECT_EQ(CampaignState.Missions[1].Outcome, 0);

  // Debts are not carried, and a total at the top of its field stays there.
  CampaignState.MissionIndex = 3;
  PlayerProductionPoints = -40;
  CampaignState.Score = 65000;
  MissionScore = 900;
  RecordCampaignMission();
  EXPECT_EQ(CampaignState.CarriedPoints, 0);
  EXPECT_EQ(CampaignState.Score, 65535);
}

TEST_F(Campaign, AfterTheEndFormEachKindOfGameGoesOnItsWay) {
  struct Case {
    u8 gameType, outcome, index;
    AfterMission want;
    u8 gameTypeAfter, indexAfter;
  };
  const Case cases[] = {
      {1, OutcomeMajorVictory, 0, AfterMission::Menu, 1, 0},
      {2, OutcomeDefeat, 0, AfterMission::Menu, 2, 0},
      {3, OutcomeDefeat, 3, AfterMission::Menu, 2, 0},   // a lost campaign
      {3, OutcomeAborted, 3, AfterMission::Menu, 2, 0},  // an aborted one
      {3, OutcomeVictory, 1, AfterMission::Briefing, 3, 2},
  };
  const ScenarioRecord japan = CampaignRow(213);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game type " << int(c.gameType) << ", outcome " << int(c.outcome));
    ResetCampaignState();
    GameType = c.gameType;
    MissionOutcome = c.outcome;
    CampaignState.Code = 213;
    CampaignState.Name = "JAPAN CAMPAIGN";
    CampaignState.MissionIndex = c.index;
    CampaignState.Score = 900;
    PlayerSide = 4;
    GVREME = 7;
    OBJ[60001].X = 3;
    EXPECT_EQ(AdvanceAfterMission(), c.want);
    EXPECT_EQ(GameType, c.gameTypeAfter);
    EXPECT_EQ(CampaignState.MissionIndex, c.indexAfter);
    EXPECT_EQ(GVREME, 0);
    EXPECT_EQ(OBJ[60001].X, 0);
    if (c.want == AfterMission::Briefing) {
      EXPECT_EQ(ScenarioCode, japan.CampaignCodes[2]);
      EXPECT_EQ(CampaignState.Score, 900);  // the campaign goes on
      EXPECT_EQ(PlayerSide, 4);
    } else {
      EXPECT_EQ(CampaignState.Code, 0);
      EXPECT_EQ(CampaignState.Score, 0);
    }
  }
}

TEST_F(Campaign, AMissionEndsOnceWhateverEndsItAfterwards) {
  Objective(KindDestroyAll, 6, 8, 10);
  GVREME = 4;
  Unit(60001, 43, 10, 10);
  DestroyUnit(Unit(60201, 43, 20, 20));
  CheckMissionOutcome();
  ASSERT_EQ(GameOver, 1);
  ASSERT_EQ(MissionOutcome, OutcomeMajorVictory);
  EndMission();
  const u16 score = MissionScore;
  // The rest of a group move, or the end of the turn, finds the mission over: it is neither
  // graded again nor booked nor shown again.
  Objectives[1].Kind = KindDefend;
  GVREME = Objectives[1].TurnLimit = 20;
  CheckEndOfTurnOutcome();
  EXPECT_EQ(GameOver, 1);
  EXPECT_EQ(MissionOutcome, OutcomeMajorVictory);
  DestroyUnit(60001);
  CheckMissionOutcome();
  EXPECT_EQ(MissionOutcome, OutcomeMajorVictory);
  EndMission();
  EXPECT_EQ(GameOver, 1);
  EXPECT_EQ(MissionScore, score);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::EndMission).size(), 1u);
  // The next mission starts afresh.
  ResetGameState();
  EXPECT_EQ(MissionEnded, 0);
}

namespace {

// The briefing's set-up of a campaign mission at turn 0, as the player finds it.
void SetUpCampaignMission() {
  ScenarioNumber = static_cast<u8>(ScenarioNumberForCode(ScenarioCode));
  ASSERT_GT(ScenarioNumber, 0) << int(ScenarioCode);
  LoadScenarioDetails(ScenarioNumber);
  MapNumber = CurrentScenario.MapNumber;
  PlayerSide = CurrentScenario.PlayerSide;
  EnemySide = CurrentScenario.EnemySide;
  PlayerProductionPoints = CurrentScenario.ProductionPoints + CampaignState.CarriedPoints;
  SetUpMission();
  SpawnPortArtillery(CurrentScenario.EnemyPortBonus, CurrentScenario.EnemyPortBonusVariety);
}

// Wins the mission in play on its first turn by what its objective asks, through the rules
// that pay for it: the computer's units are destroyed, its ports taken, escorts delivered.
void WinOnTheFirstTurn() {
  GVREME = 1;
  const MissionObjective& o = Objectives[1];
  if (o.Kind == KindConquer) {
    for (u8 p = 1; p <= PortCount(); ++p)
      if (Ports[p].Owner == PortOwnerComputer) FlipPortOwner(p);
    CheckMissionOutcome();
  } else if (o.Kind == KindEscort) {
    for (u16 id = PlayerUnitBase + 1; id <= LastPlayerUnitId(); ++id)
      if (OBJ[id].Active == 1 && OBJ[id].TIP == o.UnitType) DeliverEscortedUnit(id);
    CheckMissionOutcome();
  } else if (o.Kind == KindDefend) {
    GVREME = o.TurnLimit;
    CheckEndOfTurnOutcome();
  } else {
    for (u16 id = EnemyUnitBase + 1; id <= LastComputerUnitId(); ++id) DestroyUnit(id);
    CheckMissionOutcome();
  }
  if (GameOver) EndMission();
}

// Plays the campaign with `code` mission after mission as the end form leads it: each won
// mission is booked, its production points open the next one, and after the last the
// campaign's total enters the campaign table under `player` and the campaign's `name`; then
// the road ends at the menu.
void PlayCampaignThrough(u8 code, const std::string& player, const std::string& name) {
  // Every checkout's test run shares the temporary folder: the process number keeps them apart.
  const std::string folder = ::testing::TempDir() + "marevia-campaign-scores-" + std::to_string(getpid());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder + "/BAZE");
  const ScenarioRecord campaign = CampaignRow(code);
  GameType = 3;
  Difficulty = 2;
  CampaignState.Code = campaign.Code;
  CampaignState.Name = campaign.Name.view().substr(0, 15);
  CampaignState.Number = static_cast<u8>(campaign.Number);
  CampaignState.MissionIndex = 1;
  ScenarioCode = campaign.CampaignCodes[1];
  u16 total = 0;
  int played = 0;
  for (;;) {
    SCOPED_TRACE(testing::Message() << "mission " << played + 1 << ", code " << int(ScenarioCode));
    ASSERT_EQ(ScenarioCode, campaign.CampaignCodes[played + 1]);
    const u16 carried = CampaignState.CarriedPoints;
    SetUpCampaignMission();
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(PlayerSide, campaign.PlayerSide);  // every mission is the campaign's side's
    EXPECT_EQ(PlayerProductionPoints, CurrentScenario.ProductionPoints + carried);
    EXPECT_EQ(GVREME, 0);
    EXPECT_EQ(MissionOutcome, 0);
    EXPECT_GT(GNOBROD, 0);
    WinOnTheFirstTurn();
    ASSERT_EQ(MissionEnded, 1) << "objective kind " << int(Objectives[1].Kind);
    ASSERT_GE(MissionOutcome, OutcomeMinorVictory);
    ++played;
    total = static_cast<u16>(total + MissionScore);
    EXPECT_EQ(CampaignState.Score, total);
    EXPECT_EQ(CampaignState.Missions[played].Outcome, MissionOutcome);
    EXPECT_EQ(CampaignState.Missions[played].Score, MissionScore);
    EXPECT_EQ(CampaignState.CarriedPoints, std::max(0, PlayerProductionPoints));
    if (CampaignState.Finished == 1) break;
    ASSERT_EQ(AdvanceAfterMission(), AfterMission::Briefing);
    ASSERT_LT(played, 16);
  }
  EXPECT_GE(played, 3);
  EXPECT_EQ(campaign.CampaignCodes[played + 1], 0);  // it ran to the end of its list
  EXPECT_LT(CampaignRank(), 28);  // every mission won at its first turn

  // The finished campaign enters the campaign table, then the road ends at the menu.
  GameFolder = folder;
  GameType = 3;
  EXPECT_EQ(ScoreTablePosition(CampaignState.Score), 1);
  InsertScore(3, player, MaxMissionScore());
  LoadScoreTable(3);
  EXPECT_EQ(ScoreTable[1].PlayerName, player);
  EXPECT_EQ(ScoreTable[1].Score, total);
  EXPECT_EQ(ScoreTable[1].GameType, 3);
  EXPECT_EQ(ScoreTable[1].ScenarioName, name);
  EXPECT_EQ(ScoreTable[1].MajorVictories + ScoreTable[1].Victories + ScoreTable[1].MinorVictories, played);
  GameFolder = MAREVIA_GAME_DIR;
  EXPECT_EQ(AdvanceAfterMission(), AfterMission::Menu);
  EXPECT_EQ(GameType, 3);
  EXPECT_EQ(CampaignState.Code, 0);
  EXPECT_EQ(CampaignState.Score, 0);
  EXPECT_EQ(CampaignState.MissionIndex, 0);
  std::filesystem::remove_all(folder);
}

}  // namespace

TEST_F(Campaign, TheJapaneseCampaignIsPlayedThroughWithItsPointsCarried) {
  PlayCampaignThrough(213, "TOGO", "JAPAN CAMPAIGN");
}

TEST_F(Campaign, TheAmericanCampaignIsPlayedThroughWithItsPointsCarried) {
  PlayCampaignThrough(211, "NIMITZ", "USA CAMPAIGN");
}
