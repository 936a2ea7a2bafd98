#pragma once
// The three hall-of-fame tables (1 death match, 2 mission, 3 campaign), each the 15 best
// results in BAZE/SK<t>.OBJ, best first; the rank numbers scores earn and their titles in
// the rank file of each side.
#include <string>

#include "core/pstring.h"
#include "core/rangearray.h"
#include "core/types.h"

struct ScoreRecord {
  PString<15> PlayerName;
  u8 Side = 0;
  u8 ScenarioCode = 0;
  PString<25> ScenarioName;
  u8 GameType = 0;  // 0: an empty row
  u16 Score = 0;
  u8 MajorVictories = 0;
  u8 Victories = 0;
  u8 MinorVictories = 0;
  u8 Rank = 0;
};

constexpr std::size_t ScoreRecordSize = 52;
constexpr int ScoreRows = 15;
// The medals of one row: one a mission of a campaign (1..15).
constexpr int MaxMedalsInRow = 15;
// Rank files hold 28 short lines; anything near this size is no rank file.
constexpr std::size_t RankFileLimit = 64 * 1024;

// The table last loaded: a scratch copy, reloaded for every use.
extern RangeArray<ScoreRecord, 1, ScoreRows> ScoreTable;

// GameFolder + "/BAZE/SK<t>.OBJ"; t outside 1..3 is a TableIndexError.
std::string ScoreFilePath(u8 t);

// Clears ScoreTable, then reads the file of table t. A missing file reads as an empty
// table (the game writes it at the first entry); a file that is not 15 records of 52
// bytes, or a row with a side or game type the game does not know, is a DataFileError.
void LoadScoreTable(u8 t);
// Writes ScoreTable to the file of table t, replacing it whole: when it cannot be written
// (a full disk, a read-only folder) the earlier file stays as it was. The side files that
// earlier writes killed midway left behind are removed first.
void SaveScoreTable(u8 t);

// A file of table t that cannot be read as one is moved aside to the first free name of
// SK<t>.OBJ.BAD, SK<t>.OBJ.BAD.2, ... and replaced by an empty table. The result tells the
// player so, or is empty when the file was sound or missing (the game makes it at the first
// entry). A damaged file that cannot be moved aside stays as it is, with no fresh table over
// it; that, and a fresh table that cannot be written, is a DataFileError saying why.
std::string ReplaceDamagedScoreFile(u8 t);

// The row (1..15) `score` would take in the table of the current GameType; 0 when it is
// not good enough. Equal scores stay above the new one, and 0 never enters.
u8 ScoreTablePosition(u16 score);

// Enters the finished game into table t under `playerName` (its first 15 characters).
// A death match or mission enters MissionScore ranked on `maxMissionScore` (the best
// score the mission allowed); a campaign enters CampaignState.
void InsertScore(u8 t, const std::string& playerName, u16 maxMissionScore);

// Replaces the file of table t with 15 empty rows.
void ClearScoreFile(u8 t);

// Mission ranks 16 (best) .. 28 for `score` out of `maxScore`.
u8 MissionRankFor(u16 score, u16 maxScore);
// The mission rank of MissionScore.
u8 MissionRank(u16 maxMissionScore);
// Campaign ranks 1 (best) .. 28 for CampaignState.
u8 CampaignRank();

// GameFolder + "/BAZE/RANK/<side>RANK.TXT".
std::string RankFilePath(u8 side);
// The title of `rank` in the rank file of `side`; empty when the file has no such rank.
// A missing rank file or a line without a rank number is a DataFileError.
std::string RankName(u8 side, u8 rank);
// The same from the text of a rank file (`source` names it in errors).
std::string RankNameInText(const std::string& text, const std::string& source, u8 rank);
