#include "rules/objectives.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/campaign.h"
#include "rules/moves.h"
#include "rules/ports.h"
#include "score_fixture.h"

namespace {

class Outcome : public RulesGame {
 protected:
  void SetUp() override {
    RulesGame::SetUp();
    Unit(60001, 43, 10, 10);  // a player destroyer
    Unit(60201, 43, 30, 30);  // a computer destroyer
  }
  void Lose(u16 id) {
    OBJ[id].Active = 0;
    OBJ[id].X = OBJ[id].Y = 0;
  }
  // The last check ended the mission with `outcome`.
  static ::testing::AssertionResult Ended(u8 outcome) {
    if (GameOver == 1 && MissionOutcome == outcome) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "GameOver " << int(GameOver) << ", MissionOutcome "
                                         << int(MissionOutcome) << "; wanted over with " << int(outcome);
  }
  void LogLoss(u8 type, u8 side) {
    const u8 n = static_cast<u8>(LossLog[0].TypeId + 1);
    LossLog[0].TypeId = n;
    LossLog[n].TypeId = type;
    LossLog[n].Side = side;
  }
};

}  // namespace

// Turn thresholds grade MINOR, VICTORY, MAJOR in that order, the last passing test winning,
// whatever order the thresholds stand in.
TEST_F(Outcome, GradesTurnThresholdsMinorThenVictoryThenMajor) {
  struct Case {
    u8 major, victory, minor;
    u16 turn;
    u8 want;
  };
  const Case cases[] = {
      {10, 12, 15, 8, 3}, {10, 12, 15, 10, 3}, {10, 12, 15, 11, 2}, {10, 12, 15, 15, 1}, {10, 12, 15, 16, 0},
      // unusual orders
      {15, 12, 10, 13, 3}, {5, 12, 10, 11, 2}, {5, 8, 10, 9, 1},
  };
  Ports[0].X = 0;  // no computer major port left: a conquest mission is won now
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.major) << "/" << int(c.victory) << "/" << int(c.minor) << " turn " << c.turn);
    Objective(KindConquer, c.major, c.victory, c.minor);
    GVREME = c.turn;
    MissionOutcome = 0;
    CheckMissionOutcome();
    EXPECT_TRUE(Ended(c.want));
  }
}

TEST_F(Outcome, AnAbortEndsTheMissionAndKeepsItsOutcome) {
  Lose(60001);
  Objective(KindDestroyAll, 10, 12, 15);
  Lose(60201);
  MissionOutcome = OutcomeAborted;
  CheckMissionOutcome();
  EXPECT_TRUE(Ended(OutcomeAborted));
}

TEST_F(Outcome, EachCheckClearsGameOverFirst) {
  GameOver = 1;
  CheckMissionOutcome();
  EXPECT_EQ(GameOver, 0);
  GameOver = 1;
  CheckEndOfTurnOutcome();
  EXPECT_EQ(GameOver, 0);
}

TEST_F(Outcome, NoPlayerUnitLeftIsADefeatInEitherCheck) {
  Lose(60001);
  Objective(KindNone, 0, 0, 0);
  MissionOutcome = 0;
  CheckMissionOutcome();
  EXPECT_TRUE(Ended(OutcomeDefeat));
  Objective(KindDestroyAll, 10, 12, 15);
  GVREME = 3;
  CheckEndOfTurnOutcome();
  EXPECT_TRUE(Ended(OutcomeDefeat));
}

TEST_F(Outcome, ConquestEndsWhenTheLastComputerMajorPortFalls) {
  Objective(KindConquer, 6, 8, 10);
  const u8 major = Port(20, 20, 2, 1);
  Port(22, 22, 2, 2);  // a computer minor port does not count
  GVREME = 7;
  CheckMissionOutcome();
  EXPECT_EQ(GameOver, 0);
  Ports[major].Owner = 1;
  CheckMissionOutcome();
  EXPECT_TRUE(Ended(OutcomeVictory));
}

// The MINOR VICTORY turn has run out at its end: a port taken on the next turn comes too late.
// Time runs out at or past that turn, so a limit of 0 or a turn beyond it ends the mission too.
TEST_F(Outcome, ConquestAndEliminationTimeOutAtTheMinorVictoryTurn) {
  struct Case {
    u8 minorTurn;
    u16 turn;
    bool over;
  };
  const Case cases[] = {{10, 9, false}, {10, 10, true}, {10, 11, true}, {0, 1, true}, {0, 0, true}};
  for (u8 kind : {KindConquer, KindEliminate}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(int(kind) * 1000 + c.minorTurn * 100 + c.turn);
      Objective(kind, 6, 8, c.minorTurn);
      MissionOutcome = 0;
      GVREME = c.turn;
      CheckEndOfTurnOutcome();
      if (c.over) EXPECT_TRUE(Ended(OutcomeDefeat));
      else EXPECT_EQ(GameOver, 0);
    }
  }
}

TEST_F(Outcome, EliminationCountsDestroyedComputerUnitsOfTheType) {
  Objective(KindEliminate, 6, 8, 10);
  Objectives[1].UnitType = 43;
  Objectives[1].Count = 2;
  GVREME = 5;
  LogLoss(43, 2);
  LogLoss(43, 1);  // an own destroyer lost does not count
  LogLoss(50, 2);  // nor a cruiser
  CheckMissionOutcome();
  EXPECT_EQ(GameOver, 0);
  LogLoss(43, 2);
  CheckMissionOutcome();
  EXPECT_TRUE(Ended(OutcomeMajorVictory));
}

// The last escort-type unit delivered was the last own unit: the defeat for having no unit
// is replaced by the grade of the deliveries.
TEST_F(Outcome, EscortGradesDeliveriesWhenNoEscortedUnitIsLeft) {
  Objective(KindEscort, 3, 2, 1);
  Objectives[1].UnitType = 2;
  Objectives[1].TurnLimit = 20;
  GVREME = 5;
  Lose(60001);
  Objectives[1].Progress = 2;
  CheckMissionOutcome();
  EXPECT_TRUE(Ended(OutcomeVictory));

  Unit(60001, 43, 10, 10);
  Objectives[1].Progress = 0;
  MissionOutcome = 0;
  CheckMissionOutcome();
  EXPECT_TRUE(Ended(OutcomeDefeat));
}

TEST_F(Outcome, EscortEndsAtItsLastTurnOnceEveryOwnUnitHasActed) {
  Objective(KindEscort, 3, 2, 1);
  Objectives[1].UnitType = 2;
  Objectives[1].TurnLimit = 12;
  Objectives[1].Progress = 1;
  Unit(60002, 2, 12, 12);  // an escorted transporter still at sea
  GVREME = 12;
  OBJ[60001].Acted = 1;
  CheckMissionOutcome();
  EXPECT_EQ(GameOver, 0);
  OBJ[60002].Acted = 1;
  CheckMissionOutcome();
  EXPECT_TRUE(Ended(OutcomeMinorVictory));

  MissionOutcome = 0;
  CheckEndOfTurnOutcome();
  EXPECT_TRUE(Ended(OutcomeMinorVictory));
  GVREME = 11;
  CheckEndOfTurnOutcome();
  EXPECT_EQ(GameOver, 0);
}

TEST_F(Outcome, DestroyAllCountsPortArtilleryAsAComputerUnit) {
  Objective(KindDestroyAll, 6, 8, 10);
  GVREME = 4;
  Lose(60201);
  Unit(60202, 100, 25, 25);
  CheckMissionOutcome();
  EXPECT_EQ(GameOver, 0);
  Lose(60202);
  CheckMissionOutcome();
  EXPECT_TRUE(Ended(OutcomeMajorVictory));
}

TEST_F(Outcome, DestroyAllTimesOutFromTheMinorVictoryTurn) {
  Objective(KindDestroyAll, 6, 8, 10);
  GVREME = 9;
  CheckEndOfTurnOutcome();
  EXPECT_EQ(GameOver, 0);
  GVREME = 11;
  CheckEndOfTurnOutcome();
  EXPECT_TRUE(Ended(OutcomeDefeat));
  Lose(60201);
  CheckEndOfTurnOutcome();
  EXPECT_TRUE(Ended(OutcomeMinorVictory));
}

// The own major ports still held at the end of the last turn decide; a computer ship that
// had nothing to do in that enemy phase does not keep the mission going.
TEST_F(Outcome, DefenceCountsOwnMajorPortsAtTheEndOfItsLastTurn) {
  Objective(KindDefend, 3, 2, 1);
  Objectives[1].TurnLimit = 15;
  Port(5, 5, 1, 1);
  Port(6, 6, 1, 1);
  Port(7, 7, 1, 2);  // minor: not counted
  const u8 lost = Port(8, 8, 1, 1);
  Ports[lost].Owner = 2;
  OBJ[60201].Acted = 0;
  GVREME = 14;
  CheckEndOfTurnOutcome();
  EXPECT_EQ(GameOver, 0);
  GVREME = 15;
  CheckEndOfTurnOutcome();
  EXPECT_TRUE(Ended(OutcomeVictory));

  Objective(KindDefend, 5, 4, 3);
  CheckEndOfTurnOutcome();
  EXPECT_TRUE(Ended(OutcomeDefeat));
  // The player-phase check never ends a defence.
  CheckMissionOutcome();
  EXPECT_EQ(GameOver, 0);
}

TEST_F(Outcome, KindsWithoutARuleNeverEndWhileOwnUnitsAreInPlay) {
  for (u8 kind : {KindNone, KindTransports}) {
    Objective(kind, 1, 1, 1);
    GVREME = 200;
    Lose(60201);
    CheckMissionOutcome();
    EXPECT_EQ(GameOver, 0);
    CheckEndOfTurnOutcome();
    EXPECT_EQ(GameOver, 0);
  }
}

namespace {

struct CampaignCall {
  u8 code, position;
};
std::vector<CampaignCall> codeCalls;
u8 nextCode = 0;
int recorded = 0;

u8 FakeMissionCode(u8 code, u8 position) {
  codeCalls.push_back({code, position});
  return nextCode;
}
void FakeRecord() { ++recorded; }

class EndOfMission : public Outcome {
 protected:
  void SetUp() override {
    Outcome::SetUp();
    codeCalls.clear();
    recorded = 0;
    nextCode = 0;
    CampaignMissionCodeHook = FakeMissionCode;
    RecordCampaignMissionHook = FakeRecord;
    GameType = 3;
    CampaignState.Code = 0x0107;
    CampaignState.MissionIndex = 2;
    Objective(KindConquer, 6, 8, 10);
    GVREME = 7;
  }
  void TearDown() override {
    CampaignMissionCodeHook = CampaignMissionCode;
    RecordCampaignMissionHook = RecordCampaignMission;
    Outcome::TearDown();
  }
};

}  // namespace

TEST_F(EndOfMission, AddsTheBonusAndHandsOverToTheScreen) {
  GameType = 2;
  MissionOutcome = OutcomeVictory;
  EndMission();
  EXPECT_EQ(MissionScore, 300 + 25);
  EXPECT_TRUE(codeCalls.empty());
  EXPECT_EQ(recorded, 0);
  ASSERT_FALSE(screen.Calls.empty());
  EXPECT_EQ(screen.Calls.back().Kind, ScreenCallKind::EndMission);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::ShowScore).size(), 1u);
}

TEST_F(EndOfMission, AWonCampaignMissionAsksForTheNextAndRecordsTheResult) {
  MissionOutcome = OutcomeMinorVictory;
  nextCode = 9;
  EndMission();
  ASSERT_EQ(codeCalls.size(), 1u);
  EXPECT_EQ(codeCalls[0].code, 7);  // the low byte of the campaign's code
  EXPECT_EQ(codeCalls[0].position, 3);
  EXPECT_EQ(CampaignState.Finished, 0);
  EXPECT_EQ(recorded, 1);
}

TEST_F(EndOfMission, TheLastCampaignMissionWonFinishesTheCampaignAndIsRecorded) {
  MissionOutcome = OutcomeMajorVictory;
  nextCode = 0;
  EndMission();
  EXPECT_EQ(CampaignState.Finished, 1);
  EXPECT_EQ(recorded, 1);
  // After the sixteenth mission the list holds no further code: it is not read past its end.
  CampaignState.Finished = 0;
  CampaignState.MissionIndex = 16;
  codeCalls.clear();
  MissionEnded = 0;  // the sixteenth mission
  EndMission();
  EXPECT_TRUE(codeCalls.empty());
  EXPECT_EQ(CampaignState.Finished, 1);
  EXPECT_EQ(recorded, 2);
}

TEST_F(EndOfMission, ALostOrAbortedCampaignMissionFinishesTheCampaignAndRecordsNothing) {
  for (u8 outcome : {OutcomeDefeat, OutcomeAborted}) {
    CampaignState.Finished = 0;
    MissionEnded = 0;
    MissionOutcome = outcome;
    nextCode = 9;
    EndMission();
    EXPECT_EQ(CampaignState.Finished, 1);
    EXPECT_TRUE(codeCalls.empty());
    EXPECT_EQ(recorded, 0);
  }
}

// The whole road of an order: a destroyer sails onto the last computer major port of a
// conquest mission, takes it, is paid, and the mission ends as won with its bonus.
TEST_F(Outcome, AMoveOntoTheLastComputerMajorPortWinsAConquest) {
  BuildFirePatterns();
  GFINALE = 1;
  GameMode = 1;
  Objective(KindConquer, 6, 8, 10);
  GVREME = 5;
  const u8 port = Port(12, 10, 2, 1);
  OBJ[60001].Speed = UnitTypes[43].Speed;
  OBJ[60001].Range = UnitTypes[43].Range;
  OBJ[60001].X2 = 12;
  OBJ[60001].Y2 = 10;
  MoveUnit(60001);
  EXPECT_EQ(OBJ[60001].X, 12);
  EXPECT_EQ(Ports[port].Owner, 1);
  EXPECT_EQ(PlayerProductionPoints, 30);
  EXPECT_TRUE(Ended(OutcomeMajorVictory));
  EXPECT_EQ(MissionScore, 500 + 25);
  const std::vector<ScreenCall> messages = screen.CallsOf(ScreenCallKind::ShowMessage);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].A, 100 + port);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::EndMission).size(), 1u);
}

// The last transporter of an escort mission reaches the goal port: it leaves the map
// without sweeping, the delivery is paid, and its grade ends the mission.
TEST_F(Outcome, TheLastEscortedTransporterDeliveredEndsTheMission) {
  BuildFirePatterns();
  GFINALE = 1;
  GameMode = 1;
  Objective(KindEscort, 3, 2, 1);
  Objectives[1].UnitType = 2;
  Objectives[1].TurnLimit = 20;
  Objectives[1].Port = Port(14, 12, 1, 2);
  GVREME = 6;
  const u16 transporter = Unit(60002, 2, 12, 12);
  OBJ[transporter].Speed = UnitTypes[2].Speed;
  OBJ[transporter].X2 = 14;
  OBJ[transporter].Y2 = 12;
  MoveUnit(transporter);
  EXPECT_EQ(OBJ[transporter].Active, 0);
  EXPECT_EQ(GM(14, 12), kPlayerMinorPort);
  EXPECT_EQ(Objectives[1].Progress, 1);
  EXPECT_EQ(PlayerProductionPoints, 20);
  EXPECT_TRUE(Ended(OutcomeMinorVictory));
  EXPECT_EQ(MissionScore, 100 + 14 * 25);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::EndMission).size(), 1u);
}
