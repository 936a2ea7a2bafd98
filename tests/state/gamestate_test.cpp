/*
 * Checks what the game reset and the campaign reset clear and keep, along with the id range of
 * player units and the index limits of the state tables. The state is global, so a test writes
 * telling values straight into it, runs a reset and reads the same variables back. The table of
 * variables lower down drives one loop over both resets, which saves the old values first and
 * restores them after its checks.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "state/gamestate.h"
#include "state/map.h"
#include "state/zones.h"

// Both ends of the player range are tested from each side: 60001 and 60200 are in, 60000 and 60201
// are out.
TEST(IsPlayerUnitId, SidesOfIds) {
  for (u16 id : {60001, 60089, 60090, 60100, 60101, 60199, 60200}) EXPECT_TRUE(IsPlayerUnitId(id)) << id;
  for (u16 id : {0, 1, 60000, 60201, 60300, 60301, 60400}) EXPECT_FALSE(IsPlayerUnitId(id)) << id;
}

TEST(ResetGameState, ClearsTheMissionAndKeepsWhatCarriesOver) {
  struct Case { u8 gameType; u8 sideAfter; };
  // Game type 3 keeps the player's side through the reset, so 4 stays 4, while types 1 and 2 drop
  // it to 0.
  for (Case c : {Case{1, 0}, Case{2, 0}, Case{3, 4}}) {
    GameType = c.gameType;
    PlayerSide = 4;
    EnemySide = 1;
    MapWidth = 30;
    MapHeight = 24;
    // This cell lies outside the 30 by 24 map set just above, so it comes back as 0 only if the
    // reset clears the whole table and not just the map in use.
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
    // A group is not simply zeroed: it gets its own index as its number and a blank as its sector
    // kind, while TurnsInZone keeps its 9.
    EXPECT_EQ(AiGroups[7].Number, 7);
    EXPECT_EQ(AiGroups[7].Ships[2], 0);
    EXPECT_EQ(AiGroups[7].SectorKind, ' ');
    EXPECT_EQ(AiGroups[7].TurnsInZone, 9);
    EXPECT_EQ(Objectives[1].Kind, 0);
    // The turn limit stays although the kind is cleared, so a cleared objective can still hold an
    // old limit.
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
  // The starting difficulty is 2, so this variable must be set and not just zeroed like the others
  // here.
  EXPECT_EQ(Difficulty, 2);
  EXPECT_EQ(PlayerProductionPoints, 0);
  EXPECT_EQ(MissionOutcome, 0);
  EXPECT_EQ(PlayerSide, 0);
  EXPECT_TRUE(CampaignState.Name.empty());
  EXPECT_EQ(CampaignState.Missions[16].MaxScore, 0);
  EXPECT_EQ(CampaignState.Finished, 0);
}

// The first index past an end must throw. LossLog runs from 0 to 101, so 101 passes and 102
// throws; AiZones starts at 1, so 0 is already outside.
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

// Every game variable with the resets that clear it (G game, C campaign, none), as the
// game's table of variables gives them. A variable dropped from a reset, or cleared by
// the wrong one, shows here.
namespace {

struct Var {
  const char* name;
  // The variant keeps the true width of each variable, so a write through it touches no
  // neighbouring bytes.
  std::variant<u8*, u16*, i32*> at;
  const char* resets;
};

const Var kVars[] = {
    {"VersionBuild", &VersionBuild, ""},
    {"GFINALE", &GFINALE, ""},
    {"FogOfWar", &FogOfWar, ""},
    {"GameType", &GameType, ""},
    {"Difficulty", &Difficulty, "C"},
    {"PlayerSide", &PlayerSide, "GC"},  // G too, since GameType is not 3 here
    {"EnemySide", &EnemySide, "G"},
    {"ScenarioNumber", &ScenarioNumber, "G"},
    {"ScenarioCode", &ScenarioCode, "G"},
    {"MapNumber", &MapNumber, "G"},
    {"TextureTileCount", &TextureTileCount, "G"},
    {"ZoneCount", &ZoneCount, "G"},
    {"GVREME", &GVREME, "G"},
    {"GameMode", &GameMode, "G"},
    {"GroupMode", &GroupMode, "G"},
    {"GameOver", &GameOver, ""},
    {"MissionOutcome", &MissionOutcome, "C"},
    {"MissionInitialised", &MissionInitialised, "G"},
    {"JustLoaded", &JustLoaded, "G"},
    {"BriefingFromGame", &BriefingFromGame, ""},
    {"MessageCode", &MessageCode, "G"},
    {"PlayerProductionPoints", &PlayerProductionPoints, "C"},
    {"MissionScore", &MissionScore, "GC"},
    {"EnemyProductionPoints", &EnemyProductionPoints, "C"},
    {"EnemyFleetValue", &EnemyFleetValue, "G"},
    {"GNOBROD", &GNOBROD, "G"},
    {"GNOAVION", &GNOAVION, "G"},
    {"EnemyShipCount", &EnemyShipCount, "G"},
    {"AiGroupCount", &AiGroupCount, "G"},
    {"GMARKobj", &GMARKobj, "G"},
    {"GroupSelection[0]", &GroupSelection[0], "G"},
    {"GroupSelection[49]", &GroupSelection[49], "G"},
    {"RubberBandActive", &RubberBandActive, "G"},
    {"HoveredEnemy", &HoveredEnemy, "G"},
    {"AirDeploymentMode", &AirDeploymentMode, "G"},
    {"PlanesToDeploy", &PlanesToDeploy, "G"},
    {"PlaneBeingPlaced", &PlaneBeingPlaced, "G"},
    {"ViewOriginX", &ViewOriginX, "G"},
    {"ViewOriginY", &ViewOriginY, "G"},
    {"MiniMapScale", &MiniMapScale, "G"},
    {"MiniMapOffsetX", &MiniMapOffsetX, "G"},
    {"MiniMapOffsetY", &MiniMapOffsetY, "G"},
    {"ShowRangeCircle", &ShowRangeCircle, "G"},
    {"NewContactReported", &NewContactReported, ""},
    {"EnemyPhaseRunning", &EnemyPhaseRunning, ""},
    {"SelectionBlinkOn", &SelectionBlinkOn, ""},
    {"BlinkPhase", &BlinkPhase, ""},
    {"FleetPage", &FleetPage, ""},
    {"ShownScoreTable", &ShownScoreTable, ""},
    {"ShowHelpPanel", &ShowHelpPanel, ""},
    {"StartupFormShown", &StartupFormShown, ""},
    {"GraphicsLoaded", &GraphicsLoaded, ""},
    {"DisplayModeChanged", &DisplayModeChanged, ""},
    {"SavedScreenWidth", &SavedScreenWidth, ""},
    {"SavedScreenHeight", &SavedScreenHeight, ""},
    {"SavedScreenColours", &SavedScreenColours, ""},
};

long Get(const Var& v) {
  return std::visit([](auto* p) { return static_cast<long>(*p); }, v.at);
}
// The value is narrowed to the type pointed at, so a number meant for the whole table has to fit
// u8.
void Set(const Var& v, long value) {
  std::visit([value](auto* p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(value); }, v.at);
}

}  // namespace

TEST(Resets, ClearExactlyTheirVariables) {
  struct Reset { char cls; void (*run)(); };
  for (Reset r : {Reset{'G', ResetGameState}, Reset{'C', ResetCampaignState}}) {
    std::vector<long> saved;
    for (const Var& v : kVars) saved.push_back(Get(v));
    // These are not integers, so they cannot go in the table and are saved by hand.
    const PString<15> version = VersionText;
    const PString<3> suffix = VersionSuffix;
    const double scale = FontScale;

    // 7 differs from both values a reset can leave, 0 and 2, so an untouched variable cannot pass
    // for a cleared one.
    for (const Var& v : kVars) Set(v, 7);
    VersionText = "Ver 9";
    VersionSuffix = ".9.";
    FontScale = 0.8;
    r.run();

    for (const Var& v : kVars) {
      // Searching for the letter handles combined entries: PlayerSide has GC and matches in both
      // runs. Difficulty has C alone, so it should still be 7 after the game reset and be 2 after
      // the campaign reset.
      const bool cleared = std::string_view(v.resets).find(r.cls) != std::string_view::npos;
      const long expected = !cleared ? 7 : std::string_view(v.name) == "Difficulty" ? 2 : 0;
      EXPECT_EQ(Get(v), expected) << v.name << " after reset " << r.cls;
    }
    EXPECT_EQ(VersionText.view(), "Ver 9");
    EXPECT_EQ(VersionSuffix.view(), ".9.");
    EXPECT_EQ(FontScale, 0.8);

    for (std::size_t i = 0; i < std::size(kVars); ++i) Set(kVars[i], saved[i]);
    VersionText = version;
    VersionSuffix = suffix;
    FontScale = scale;
  }
}
