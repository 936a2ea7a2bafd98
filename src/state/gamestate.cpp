/*
 * Holds the game's shared variables and tables and puts them back to their start values at two
 * levels. ResetGameState clears what belongs to one mission, the map grids included;
 * ResetCampaignState clears what lasts from mission to mission, such as production points and the
 * campaign record. Neither calls the other, so clearing both levels takes both calls. Variables in
 * neither list, among them FogOfWar, GameType and GameOver, keep their values through both.
 */
#include "state/gamestate.h"

#include "state/map.h"
#include "state/zones.h"

// Indexed by the unit id itself: OBJ[60001] is the first record, and the stern of a two-cell ship
// 60001 is OBJ[60101].
RangeArray<UnitRecord, FirstUnitId, LastUnitId> OBJ("OBJ");
RangeArray<LossEntry, 0, 101> LossLog("LossLog");
RangeArray<MarkerEntry, 0, 29> LastKnownMarkers("LastKnownMarkers");
RangeArray<u16, 0, 20> AODSTREL("AODSTREL");
RangeArray<u16, 0, 30> AGONIC("AGONIC");
RangeArray<MissionObjective, 1, 2> Objectives("Objectives");
// Element 0 is no port: its X holds the port count, which leaves room for 25 ports.
RangeArray<PortRecord, 0, 25> Ports("Ports");
CampaignRecord CampaignState;

i32 MapWidth = 96;
i32 MapHeight = 96;

PString<15> VersionText = "Ver 1.44";
PString<3> VersionSuffix = ".0.";
u8 VersionBuild = 1;
u8 GFINALE = 1;
u8 FogOfWar = 1;
u8 GameType = 0;
u8 Difficulty = 2;
u8 PlayerSide = 0;
u8 EnemySide = 0;
u8 ScenarioNumber = 0;
u8 ScenarioCode = 0;
u16 MapNumber = 0;
u8 TextureTileCount = 0;
u8 ZoneCount = 0;
u16 GVREME = 0;
u8 GameMode = 0;
u8 GroupMode = 0;
u8 GameOver = 0;
u8 MissionEnded = 0;
u8 MissionOutcome = 0;
u8 MissionInitialised = 0;
u8 JustLoaded = 0;
u8 BriefingFromGame = 0;
u8 MessageCode = 0;
i32 PlayerProductionPoints = 0;
u16 MissionScore = 0;
u16 EnemyProductionPoints = 0;
u16 EnemyFleetValue = 0;
u8 GNOBROD = 0;
u8 GNOAVION = 0;
u8 EnemyShipCount = 0;
u8 AiGroupCount = 0;
u16 GMARKobj = 0;
RangeArray<u16, 0, 49> GroupSelection("GroupSelection");
u8 RubberBandActive = 0;
u16 HoveredEnemy = 0;
u8 AirDeploymentMode = 0;
u8 PlanesToDeploy = 0;
u16 PlaneBeingPlaced = 0;
i32 ViewOriginX = 0;
i32 ViewOriginY = 0;
u8 MiniMapScale = 0;
u8 MiniMapOffsetX = 0;
u8 MiniMapOffsetY = 0;
u8 ShowRangeCircle = 0;
u8 NewContactReported = 0;
u8 EnemyPhaseRunning = 0;
u8 SelectionBlinkOn = 0;
u8 BlinkPhase = 0;
u8 FleetPage = 0;
u8 ShownScoreTable = 0;
u8 ShowHelpPanel = 1;
double FontScale = 1.0;
u8 StartupFormShown = 0;
u8 GraphicsLoaded = 0;
u8 DisplayModeChanged = 0;
i32 SavedScreenWidth = 0;
i32 SavedScreenHeight = 0;
i32 SavedScreenColours = 0;

// A raw map word can be tested too: terrain codes stay below 60000, and 60000 itself is no id, so
// both give false.
bool IsPlayerUnitId(u16 id) { return id > PlayerUnitBase && id <= EnemyUnitBase; }

void ResetGameState() {
  // Fill empties all 100 x 100 cells, whereas ClearMap covers only the current MapWidth x
  // MapHeight. No sector lines are laid here.
  GM.Fill(0);
  GpM.Fill(0);

  OBJ.Fill(UnitRecord{});

  for (long g = 1; g <= 20; ++g) {
    GroupRecord& group = AiGroups[g];
    group.Number = static_cast<u8>(g);
    group.Sector = 0;
    group.Zone = 0;
    group.ShipCount = 0;
    group.Ships.Fill(0);
    group.Age = 0;
    group.SectorKind = ' ';  // TurnsInZone carries over into the next mission
  }

  MapWidth = 96;
  MapHeight = 96;

  // GameType survives this reset and is read here: with 3, the side already set has to outlast it.
  if (GameType != 3) PlayerSide = 0;
  EnemySide = 0;
  ScenarioNumber = 0;
  ScenarioCode = 0;
  MapNumber = 0;
  TextureTileCount = 0;
  ZoneCount = 0;
  GVREME = 0;
  GameMode = 0;
  GroupMode = 0;
  MissionEnded = 0;
  MissionInitialised = 0;
  JustLoaded = 0;
  MessageCode = 0;
  MissionScore = 0;
  EnemyFleetValue = 0;
  GNOBROD = 0;
  GNOAVION = 0;
  EnemyShipCount = 0;
  AiGroupCount = 0;
  GMARKobj = 0;
  GroupSelection.Fill(0);
  RubberBandActive = 0;
  HoveredEnemy = 0;
  AirDeploymentMode = 0;
  PlanesToDeploy = 0;
  PlaneBeingPlaced = 0;
  ViewOriginX = 0;
  ViewOriginY = 0;
  MiniMapScale = 0;
  MiniMapOffsetX = 0;
  MiniMapOffsetY = 0;
  ShowRangeCircle = 0;

  // TurnLimit keeps its value: every road into a mission loads both blocks first.
  for (long i = 1; i <= 2; ++i) {
    // The fields are cleared one by one because assigning a fresh MissionObjective would also zero
    // TurnLimit.
    MissionObjective& o = Objectives[i];
    o.Kind = 0;
    o.Thresholds.Fill(0);
    o.UnitType = 0;
    o.Count = 0;
    o.Port = 0;
    o.Progress = 0;
  }

  // Filling also zeroes element 0, where these lists keep their count, so they end up empty.
  LossLog.Fill(LossEntry{});
  LastKnownMarkers.Fill(MarkerEntry{});
  Ports.Fill(PortRecord{});
}

void ResetCampaignState() {
  Difficulty = 2;
  PlayerProductionPoints = 0;
  MissionScore = 0;
  EnemyProductionPoints = 0;
  MissionOutcome = 0;
  PlayerSide = 0;

  CampaignState.Number = 0;
  CampaignState.Code = 0;
  CampaignState.Name = "";
  CampaignState.CarriedPoints = 0;
  CampaignState.Score = 0;
  CampaignState.MissionIndex = 0;
  CampaignState.Missions.Fill(CampaignMission{});
  CampaignState.Finished = 0;
}
