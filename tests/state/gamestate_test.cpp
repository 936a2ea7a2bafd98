#include <gtest/gtest.h>

#include "state/gamestate.h"
#include "state/map.h"
#include "state/zones.h"

TEST(IsPlayerUnitId, SidesOfIds) {
  for (u16 id : {60001, 60089, 60090, 60100, 60101, 60199, 60200}) EXPECT_TRUE(IsPlayerUnitId(id)) << id;
  for (u16 id : {0, 1, 60000, 60201, 60300, 60301, 60400}) EXPECT_FALSE(IsPlayerUnitId(id)) << id;
}

TEST(ResetGameState, ClearsTheMissionAndKeepsWhatCarriesOver) {
  struct Case { u8 gameType; u8 sideAfter; };
  for (Case c : {Case{1, 0}, Case{2, 0}, Case{3, 4}}) {
    GameType = c.gameType;
    PlayerSide = 4;
    EnemySide = 1;
    MapWidth = 30;
    MapHeight = 24;
    GM(100, 100) = 555;
    GpM(1, 1) = 3;
    OBJ[60400].Active = 1;
    OBJ[60001].IME = "Hood";
    AiGroups[7].Ships[2] = 60205;
    AiGroups[7].TurnsInZone = 9;
    AiGroups[7].SectorKind = 'H';
    Objectives[1].Kind = 3;
    Objectives[1].TurnLimit = 12;
    LossLog[0].TypeId = 5;
    LastKnownMarkers[29].SavedPicture = 9;
    Ports[25].X = 4;
    PlayerProductionPoints = 300;
    MissionOutcome = 2;
    Difficulty = 3;
    GVREME = 17;
    MissionScore = 90;

    ResetGameState();

    EXPECT_EQ(PlayerSide, c.sideAfter) << int(c.gameType);
    EXPECT_EQ(EnemySide, 0);
    EXPECT_EQ(MapWidth, 96);
    EXPECT_EQ(MapHeight, 96);
    EXPECT_EQ(GM(100, 100), 0);
    EXPECT_EQ(GpM(1, 1), 0);
    EXPECT_EQ(OBJ[60400].Active, 0);
    EXPECT_TRUE(OBJ[60001].IME.empty());
    EXPECT_EQ(AiGroups[7].Number, 7);
    EXPECT_EQ(AiGroups[7].Ships[2], 0);
    EXPECT_EQ(AiGroups[7].SectorKind, ' ');
    EXPECT_EQ(AiGroups[7].TurnsInZone, 9);
    EXPECT_EQ(Objectives[1].Kind, 0);
    EXPECT_EQ(Objectives[1].TurnLimit, 12);
    EXPECT_EQ(LossLog[0].TypeId, 0);
    EXPECT_EQ(LastKnownMarkers[29].SavedPicture, 0);
    EXPECT_EQ(Ports[25].X, 0);
    EXPECT_EQ(GVREME, 0);
    EXPECT_EQ(MissionScore, 0);
    // campaign values survive a game reset
    EXPECT_EQ(PlayerProductionPoints, 300);
    EXPECT_EQ(MissionOutcome, 2);
    EXPECT_EQ(Difficulty, 3);
  }
}

TEST(ResetCampaignState, ClearsTheCampaignAndDifficultyBackToCaptain) {
  Difficulty = 1;
  PlayerProductionPoints = -20;
  MissionOutcome = 3;
  PlayerSide = 2;
  CampaignState.Name = "PACIFIC";
  CampaignState.Missions[16].MaxScore = 500;
  CampaignState.Finished = 1;
  ResetCampaignState();
  EXPECT_EQ(Difficulty, 2);
  EXPECT_EQ(PlayerProductionPoints, 0);
  EXPECT_EQ(MissionOutcome, 0);
  EXPECT_EQ(PlayerSide, 0);
  EXPECT_TRUE(CampaignState.Name.empty());
  EXPECT_EQ(CampaignState.Missions[16].MaxScore, 0);
  EXPECT_EQ(CampaignState.Finished, 0);
}

TEST(Tables, ListCapacitiesAreChecked) {
  EXPECT_NO_THROW(LossLog[101]);
  EXPECT_THROW(LossLog[102], TableIndexError);
  EXPECT_THROW(LastKnownMarkers[30], TableIndexError);
  EXPECT_THROW(AODSTREL[21], TableIndexError);
  EXPECT_THROW(AGONIC[31], TableIndexError);
  EXPECT_THROW(Ports[26], TableIndexError);
  EXPECT_THROW(AiGroups[21], TableIndexError);
  EXPECT_THROW(AiZones[0], TableIndexError);
  EXPECT_THROW(CampaignState.Missions[17], TableIndexError);
}
