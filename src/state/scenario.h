#pragma once
// The scenario file BAZE/SCEN/SCENARIO.FLS: a headerless run of 168-byte records, record k
// at byte 168 x (k - 1) carrying Number k. The file shipped with the game is written by the
// scenario-table builder below; the release build only reads it.
#include <string>
#include <vector>

#include "core/codec.h"
#include "core/pstring.h"
#include "core/rangearray.h"
#include "core/types.h"
#include "state/gamestate.h"

constexpr std::size_t ScenarioRecordSize = 168;
constexpr long ScenarioTableRows = 90;
constexpr long ScenarioRowsFilled = 68;
// A scenario is chosen by a byte (ScenarioNumber), so a file holds at most 255 of them.
constexpr std::size_t ScenarioFileLimit = 255 * ScenarioRecordSize;

// Kinds of row, the GameType under which the row is offered.
constexpr u8 DeathMatchKind = 1;
constexpr u8 MissionKind = 2;
constexpr u8 CampaignKind = 3;

struct FixedPlacement {
  u8 Type = 0;
  u8 X = 0;  // 0: empty entry
  u8 Y = 0;
};

struct ScenarioRecord {
  u16 Number = 0;
  u8 Code = 0;
  u8 Kind = 0;
  PString<25> Name;
  PString<10> TextA;
  u8 PlayerSide = 0;
  u8 EnemySide = 0;
  PString<10> TextB;
  RangeArray<u8, 1, 16> CampaignCodes{"CampaignCodes"};
  u16 Spare46 = 0;
  u16 MapNumber = 0;
  u8 TextureRow = 0;
  u8 Spare4B = 0;
  u16 CheckWord1 = 0;
  u16 CheckWord2 = 0;
  u16 ProductionPoints = 0;
  u16 EnemyPortBonus = 0;  // hundreds: artillery pieces per computer port; rest: percent for one more
  u8 EnemyPortBonusVariety = 0;
  RangeArray<u8, 1, 2> Spare55{"Spare55"};
  u8 PortAttackPeriod = 0;
  u8 Restriction = 0;  // 0 none, 1 no purchases, 2 no submarines, 3 no aircraft, 4 no carriers and aircraft
  u8 ForcePortGarrisons = 0;
  RangeArray<MissionObjective, 1, 2> Objectives{"ScenarioRecord.Objectives"};
  PString<15> SpecialShipName1;
  PString<15> SpecialShipName2;
  u8 SpecialShipType1 = 0;  // up to 100: a player unit of that type; above: a computer unit of type - 100
  u8 SpecialShipType2 = 0;
  u8 AiClassSelector1 = 0;  // 210: types 10..49; 101..200: v - 100 .. v - 91; else type v; 0 none
  u8 AiClassSelector2 = 0;
  RangeArray<FixedPlacement, 1, 6> FixedPlacements{"FixedPlacements"};
  u8 FixedHeading = 0;
  u8 SpareA7 = 0;
};

// The scenario in play.
extern ScenarioRecord CurrentScenario;

// The builder's table: rows 1..68 filled by BuildScenarioTable, the rest empty.
extern RangeArray<ScenarioRecord, 1, ScenarioTableRows> ScenarioTable;

// What the development build says before it writes the file.
inline constexpr const char* ScenarioBuilderNotice = "PRAVI SCENARIO BAZU,GFINALE=FALSE";
// Shows the builder's notice; the screen layer installs a message box, the tools leave it empty.
extern void (*ShowScenarioBuilderNotice)(const char* text);

// The 11-byte objective block, spare bytes included.
void WriteMissionObjective(ByteWriter& out, const MissionObjective& o);
MissionObjective ReadMissionObjective(ByteReader& in);

// The 168-byte record, field by field.
void WriteScenarioRecord(ByteWriter& out, const ScenarioRecord& r);
// Reads one record and checks what the game relies on: its Number is `expectedNumber` (its
// position in the file), its kind, sides, objective kinds, map cells and headings are ones
// the game knows. A bad record is a DataFileError naming the file and the record.
ScenarioRecord ReadScenarioRecord(ByteReader& in, long expectedNumber);

// The file in the game folder.
std::string ScenarioFilePath();
// Every record of a scenario file, checked; a length that is not a whole number of
// records, or any bad record, is a DataFileError naming the file.
std::vector<ScenarioRecord> ReadScenarioFile(const std::string& path);
// Writes records in order, replacing the file; a failure is a DataFileError.
void WriteScenarioFile(const std::string& path, const std::vector<ScenarioRecord>& rows);

// Fills ScenarioTable rows 1..68.
void BuildScenarioTable();
// Development build (GFINALE 0) only: notice, table, file written anew in the game folder.
void MakeScenarioDatabase();
// Start-up hook, called once after GFINALE is set.
void InitScenarioDatabase();
