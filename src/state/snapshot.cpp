/*
 * Copies the game's global tables and variables into one heap object and writes them back on
 * request. Both directions run through EachPart, which pairs a snapshot field with its global and
 * leaves the direction to the lambda passed in. Restoring leaves the snapshot unchanged, so it can
 * be put back more than once. The globals are overwritten one after another, so nothing should
 * read them until the restore returns.
 */
#include "state/snapshot.h"

#include "state/gamestate.h"
#include "state/map.h"
#include "state/scenario.h"
#include "state/zones.h"

// Through decltype a table's field follows its global when the size or element type changes. The
// scalars are typed by hand, so one made narrower than its global could lose high bits. A new
// global needs a field here and a line in EachPart; the field alone would never be filled.
struct GameStateSnapshot {
  decltype(OBJ) obj;
  decltype(GM) gm;
  decltype(GpM) gpm;
  decltype(AiGroups) aiGroups;
  decltype(AiZones) aiZones;
  decltype(Ports) ports;
  decltype(LossLog) lossLog;
  decltype(LastKnownMarkers) markers;
  decltype(AODSTREL) aodstrel;
  decltype(AGONIC) agonic;
  decltype(Objectives) objectives;
  decltype(GroupSelection) groupSelection;
  ScenarioRecord scenario;
  CampaignRecord campaign;
  i32 mapWidth, mapHeight;
  u8 gameType, difficulty, playerSide, enemySide, scenarioNumber, scenarioCode;
  u16 mapNumber;
  u8 textureTileCount, zoneCount;
  u16 turn;
  u8 gameMode, groupMode, gameOver, missionInitialised, justLoaded, briefingFromGame, messageCode;
  i32 playerPoints;
  u16 missionScore, enemyPoints, enemyFleetValue;
  u8 playerSlots, playerAircraft, enemySlots, aiGroupCount;
  u16 selected;
  u8 rubberBand;
  u16 hoveredEnemy;
  u8 airDeployment, planesToDeploy;
  u16 planeBeingPlaced;
  i32 viewOriginX, viewOriginY;
  u8 miniMapScale, miniMapOffsetX, miniMapOffsetY, showRangeCircle;
};

namespace {

// One list of the parts for both directions, so taking and putting back cannot drift apart.
template <typename Snapshot, typename Copy>
void EachPart(Snapshot& s, Copy copy) {
  // The snapshot field comes first and the global second. A swapped pair does not compile, because
  // the restore passes a const snapshot.
  copy(s.obj, OBJ);
  copy(s.gm, GM);
  copy(s.gpm, GpM);
  copy(s.aiGroups, AiGroups);
  copy(s.aiZones, AiZones);
  copy(s.ports, Ports);
  copy(s.lossLog, LossLog);
  copy(s.markers, LastKnownMarkers);
  copy(s.aodstrel, AODSTREL);
  copy(s.agonic, AGONIC);
  copy(s.objectives, Objectives);
  copy(s.groupSelection, GroupSelection);
  copy(s.scenario, CurrentScenario);
  copy(s.campaign, CampaignState);
  copy(s.mapWidth, MapWidth);
  copy(s.mapHeight, MapHeight);
  copy(s.gameType, GameType);
  copy(s.difficulty, Difficulty);
  copy(s.playerSide, PlayerSide);
  copy(s.enemySide, EnemySide);
  copy(s.scenarioNumber, ScenarioNumber);
  copy(s.scenarioCode, ScenarioCode);
  copy(s.mapNumber, MapNumber);
  copy(s.textureTileCount, TextureTileCount);
  copy(s.zoneCount, ZoneCount);
  copy(s.turn, GVREME);
  copy(s.gameMode, GameMode);
  copy(s.groupMode, GroupMode);
  copy(s.gameOver, GameOver);
  copy(s.missionInitialised, MissionInitialised);
  copy(s.justLoaded, JustLoaded);
  copy(s.briefingFromGame, BriefingFromGame);
  copy(s.messageCode, MessageCode);
  copy(s.playerPoints, PlayerProductionPoints);
  copy(s.missionScore, MissionScore);
  copy(s.enemyPoints, EnemyProductionPoints);
  copy(s.enemyFleetValue, EnemyFleetValue);
  copy(s.playerSlots, GNOBROD);
  copy(s.playerAircraft, GNOAVION);
  copy(s.enemySlots, EnemyShipCount);
  copy(s.aiGroupCount, AiGroupCount);
  copy(s.selected, GMARKobj);
  copy(s.rubberBand, RubberBandActive);
  copy(s.hoveredEnemy, HoveredEnemy);
  copy(s.airDeployment, AirDeploymentMode);
  copy(s.planesToDeploy, PlanesToDeploy);
  copy(s.planeBeingPlaced, PlaneBeingPlaced);
  copy(s.viewOriginX, ViewOriginX);
  copy(s.viewOriginY, ViewOriginY);
  copy(s.miniMapScale, MiniMapScale);
  copy(s.miniMapOffsetX, MiniMapOffsetX);
  copy(s.miniMapOffsetY, MiniMapOffsetY);
  copy(s.showRangeCircle, ShowRangeCircle);
}

}  // namespace

// The header only declares the struct, so the delete stands here, where the type is complete and
// its members' destructors are known.
void GameStateSnapshotDeleter::operator()(GameStateSnapshot* snapshot) const { delete snapshot; }

GameStateSnapshotPtr TakeGameStateSnapshot() {
  // The plain integer fields hold no value until EachPart has filled them.
  GameStateSnapshotPtr snapshot(new GameStateSnapshot);
  EachPart(*snapshot, [](auto& saved, const auto& live) { saved = live; });
  return snapshot;
}

void RestoreGameStateSnapshot(const GameStateSnapshot& snapshot) {
  EachPart(snapshot, [](const auto& saved, auto& live) { live = saved; });
}
