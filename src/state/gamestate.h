#pragma once
// All state of a game: the unit table and its id scheme, the small lists, the objective,
// port and campaign records, the typed constants and the game variables. Other modules
// read and write these directly.
#include <string>

#include "core/pstring.h"
#include "core/rangearray.h"
#include "core/types.h"

// ---- unit ids ----
constexpr u16 PlayerUnitBase = 60000;
constexpr u16 EnemyUnitBase = 60200;
constexpr u16 FirstUnitId = 60001;
constexpr u16 LastUnitId = 60400;
constexpr u16 SternOffset = 100;  // id + 100 is the stern record of a two-cell ship
constexpr u8 SideSlots = 100;     // a side's units are its base + 1 .. + 100

struct UnitRecord {
  u16 Id = 0;  // only in saved games
  u8 X = 0, Y = 0;
  u8 Heading = 0;
  u8 OverlaySet = 0;
  PString<15> IME;
  u8 STANJE = 0;
  u8 X2 = 0, Y2 = 0;
  u8 VID = 0;
  u8 X3 = 0, Y3 = 0;
  u8 ZONA = 0;
  u8 SEKTOR = 0;
  u8 SINA = 0;
  u8 GRUPA = 0;
  u8 Speed = 0;
  u8 Range = 0;
  u8 oklop = 0;
  u8 PALJBA = 0;
  u8 TIP = 0;
  u16 POZADINA = 0;
  u16 BMP = 0;
  u8 Marked = 0;
  u8 Acted = 0;
  u8 LanePasses = 0;
  u16 ISPOD = 0;
  u8 Active = 0;
  u8 AttackKinds = 0;
  u8 PortArtilleryHit = 0;
};

extern RangeArray<UnitRecord, FirstUnitId, LastUnitId> OBJ;

// True for 60001..60200: the player's units and their sterns.
bool IsPlayerUnitId(u16 id);
// True for the stern records of two-cell ships: 60101..60200 and 60301..60400.
inline bool IsSternId(u16 id) {
  return (id > PlayerUnitBase + SternOffset && id <= EnemyUnitBase) || (id > EnemyUnitBase + SternOffset && id <= LastUnitId);
}
// The ship a unit id belongs to: a stern gives its bow, any other id itself.
inline u16 ShipOfUnitId(u16 id) { return IsSternId(id) ? static_cast<u16>(id - SternOffset) : id; }

// ---- lists (count in element 0) ----
struct LossEntry {
  u8 TypeId = 0;
  u8 Side = 0;  // 1 player unit lost, 2 computer unit destroyed
};
extern RangeArray<LossEntry, 0, 101> LossLog;

struct MarkerEntry {
  u8 X = 0, Y = 0;
  u16 SavedPicture = 0;
};
extern RangeArray<MarkerEntry, 0, 29> LastKnownMarkers;

extern RangeArray<u16, 0, 20> AODSTREL;
extern RangeArray<u16, 0, 30> AGONIC;

// ---- objectives, ports, campaign ----
struct MissionObjective {
  u8 Kind = 0;  // 0 none, 1 conquer, 2 defend, 3 eliminate, 4 escort, 5 destroy all, 6 transports
  RangeArray<u8, 1, 3> Thresholds{"Thresholds"};  // MAJOR VICTORY, VICTORY, MINOR VICTORY
  u8 Spare4 = 0;  // the two spare bytes of the 11-byte block travel with it
  u8 UnitType = 0;
  u8 Count = 0;
  u8 Port = 0;
  u8 Progress = 0;
  u8 Spare9 = 0;
  u8 TurnLimit = 0;
};
extern RangeArray<MissionObjective, 1, 2> Objectives;

struct PortRecord {
  u8 X = 0, Y = 0;
  u8 Owner = 0;  // 1 player, 2 computer
  u8 InitialOwner = 0;
  u8 Zone = 0;
  u8 PortClass = 0;  // 1 major, 2 minor
  u8 CaptureScored = 0;
};
extern RangeArray<PortRecord, 0, 25> Ports;

struct CampaignMission {
  u8 Outcome = 0;
  u16 Score = 0;
  u16 MaxScore = 0;
};

struct CampaignRecord {
  u8 Number = 0;
  u16 Code = 0;
  PString<15> Name;
  u16 CarriedPoints = 0;
  u16 Score = 0;
  u8 MissionIndex = 0;
  RangeArray<CampaignMission, 1, 16> Missions{"Missions"};
  u8 Finished = 0;
};
extern CampaignRecord CampaignState;

// ---- typed constants ----
extern i32 MapWidth;
extern i32 MapHeight;
constexpr u16 CellSize = 42;
constexpr u16 ViewColumns = 14;
constexpr u16 ViewRows = 14;
constexpr i32 StatBarPitch = 7;
constexpr i32 CombatStatBarPitch = 7;
constexpr u8 StatusStripLeft = 9;
constexpr u8 StatusStripBoxWidth = 9;
constexpr u8 StatusStripGap = 3;
constexpr u8 PipWidth = 3;
constexpr u8 PipSlot = 4;
constexpr u8 ScoreTableRows = 15;
constexpr u8 PurchasableTypeCount = 41;

// ---- game variables (reset class in the comment: G game, C campaign) ----
extern PString<15> VersionText;
extern PString<3> VersionSuffix;
extern u8 VersionBuild;
extern u8 GFINALE;
extern u8 FogOfWar;
extern u8 GameType;
extern u8 Difficulty;              // C (to 2)
extern u8 PlayerSide;              // C; G unless GameType is 3
extern u8 EnemySide;               // G
extern u8 ScenarioNumber;          // G
extern u8 ScenarioCode;            // G
extern u16 MapNumber;              // G
extern u8 TextureTileCount;        // G
extern u8 ZoneCount;               // G
extern u16 GVREME;                 // G
extern u8 GameMode;                // G
extern u8 GroupMode;               // G
extern u8 GameOver;
extern u8 MissionEnded;             // G: EndMission has run for this mission
extern u8 MissionOutcome;          // C
extern u8 MissionInitialised;      // G
extern u8 JustLoaded;              // G
extern u8 BriefingFromGame;
extern u8 MessageCode;             // G
extern i32 PlayerProductionPoints; // C
extern u16 MissionScore;           // G and C
extern u16 EnemyProductionPoints;  // C
extern u16 EnemyFleetValue;        // G
extern u8 GNOBROD;                 // G
extern u8 GNOAVION;                // G
extern u8 EnemyShipCount;          // G
extern u8 AiGroupCount;            // G
extern u16 GMARKobj;               // G
extern RangeArray<u16, 0, 49> GroupSelection;  // G
extern u8 RubberBandActive;        // G
extern u16 HoveredEnemy;           // G
extern u8 AirDeploymentMode;       // G
extern u8 PlanesToDeploy;          // G
extern u16 PlaneBeingPlaced;       // G
extern i32 ViewOriginX;            // G
extern i32 ViewOriginY;            // G
extern u8 MiniMapScale;            // G
extern u8 MiniMapOffsetX;          // G
extern u8 MiniMapOffsetY;          // G
extern u8 ShowRangeCircle;         // G
extern u8 NewContactReported;
extern u8 EnemyPhaseRunning;
extern u8 SelectionBlinkOn;
extern u8 BlinkPhase;
extern u8 FleetPage;
extern u8 ShownScoreTable;
extern u8 ShowHelpPanel;
extern double FontScale;
extern u8 StartupFormShown;
extern u8 GraphicsLoaded;
extern u8 DisplayModeChanged;
extern i32 SavedScreenWidth;
extern i32 SavedScreenHeight;
extern i32 SavedScreenColours;

// Clears the state of one mission.
void ResetGameState();
// Clears what a campaign carries from mission to mission.
void ResetCampaignState();
