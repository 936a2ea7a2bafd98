/*
 * Keeps the high-score tables on disk and turns scores into rank numbers and titles. One in-memory
 * table, ScoreTable, serves all three files: a load overwrites it, a save writes out whatever it
 * holds, so load, change and save must follow one another with the same table number. A finished
 * game is compared with the stored rows, pushed in at its place and written back with its rank and
 * medals. Damaged files surface as DataFileError during a load, which the recovery path catches to
 * set the file aside and start an empty one. Rank titles come from separate text files and never
 * touch ScoreTable.
 */
#include "state/scores.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/codec.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/rounding.h"
#include "state/gamestate.h"
#include "state/scenario.h"

RangeArray<ScoreRecord, 1, ScoreRows> ScoreTable{"ScoreTable"};

namespace {

void CheckTableNumber(u8 t) {
  if (t < 1 || t > 3) FailTableIndex("score tables", t, 1, 3);
}

// The field order and widths are the file format and must mirror ReadScoreRecord. The single
// bytes, the padding byte and the two-byte score take 10 bytes, which leaves 42 of the 52 for the
// two strings.
void WriteScoreRecord(ByteWriter& out, const ScoreRecord& r) {
  out.Str(r.PlayerName);
  out.U8(r.Side);
  out.U8(r.ScenarioCode);
  out.Str(r.ScenarioName);
  out.U8(r.GameType);
  out.U8(0);  // alignment
  out.U16(r.Score);
  out.U8(r.MajorVictories);
  out.U8(r.Victories);
  out.U8(r.MinorVictories);
  out.U8(r.Rank);
}

// Rejects a row by raising an error, so a caller gets either a row that passed the checks or none.
// A row of game type 0 is empty and passes with whatever side it holds.
ScoreRecord ReadScoreRecord(ByteReader& in, int row) {
  ScoreRecord r;
  r.PlayerName = in.Str<15>();
  r.Side = in.U8();
  r.ScenarioCode = in.U8();
  r.ScenarioName = in.Str<25>();
  r.GameType = in.U8();
  in.Skip(1);
  r.Score = in.U16();
  r.MajorVictories = in.U8();
  r.Victories = in.U8();
  r.MinorVictories = in.U8();
  r.Rank = in.U8();
  // The hall of fame draws a row's flag and medals by its side.
  if (r.GameType > 3 || (r.GameType != 0 && (r.Side < 1 || r.Side > 4)))
    FailDataFile(in.source(), "row " + std::to_string(row) + " has game type " + std::to_string(r.GameType) +
                                  " and side " + std::to_string(r.Side));
  // Its medals stand in one column, room for a campaign's 15 missions.
  const int medals = r.MajorVictories + r.Victories + r.MinorVictories;
  // The sum is an int because three bytes can add up to 765, which would wrap in a u8 and slip
  // under the limit.
  if (medals > MaxMedalsInRow)
    FailDataFile(in.source(), "row " + std::to_string(row) + " has " + std::to_string(medals) + " medals; a row holds at most " +
                                  std::to_string(MaxMedalsInRow));
  return r;
}

void ClearTableInMemory() {
  for (int r = 1; r <= ScoreRows; ++r) ScoreTable[r] = ScoreRecord{};
}

// Counts missions 1 to 15 only. A mission has one outcome, so the counts for outcomes 1, 2 and 3
// together stay within the 15 medals that ReadScoreRecord accepts.
u8 MedalCount(u8 outcome) {
  u8 n = 0;
  for (int k = 1; k <= 15; ++k)
    if (CampaignState.Missions[k].Outcome == outcome) ++n;
  return n;
}

// A table is written beside its file under this suffix and then renamed into it.
constexpr const char* kSideSuffix = ".part";

// A write killed between its side file and the rename leaves the side file behind: the next
// write of any table removes those of all three (regular files only).
void RemoveStaleScoreSideFiles() {
  for (u8 t = 1; t <= 3; ++t) {
    const std::string side = ScoreFilePath(t) + kSideSuffix;
    struct stat info {};
    if (::lstat(side.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(side.c_str());
  }
}

// Names a damaged table may be kept under: SK<t>.OBJ.BAD, then .BAD.2, .BAD.3 ...
constexpr int kDamagedCopies = 99;

std::string DamagedCopyName(const std::string& path, int n) {
  return path + ".BAD" + (n == 1 ? std::string() : "." + std::to_string(n));
}

// Exactly one of the two strings is filled, so an empty `kept` means that `problem` has the
// reason.
struct MoveAside {
  std::string kept;     // where the damaged file now is; empty when it could not be moved
  std::string problem;  // why not
};

// Moves a damaged table to the first of its names that nothing holds: an earlier damaged
// table, or anything else of that name, is never replaced.
MoveAside MoveDamagedFileAside(const std::string& path) {
  for (int n = 1; n <= kDamagedCopies; ++n) {
    const std::string name = DamagedCopyName(path, n);
    struct stat info {};
    // The name is tested first because rename would silently replace an existing file. lstat also
    // reports a link whose target is gone, so such a name counts as taken.
    if (::lstat(name.c_str(), &info) == 0) continue;
    if (errno == ENOENT && std::rename(path.c_str(), name.c_str()) == 0) return {name, {}};
    // errno comes from lstat if that failed with something other than ENOENT, otherwise from
    // rename. It is read at once, before another call can change it.
    const std::string reason = std::strerror(errno);
    return {{}, "it cannot be moved aside to " + name + " (" + reason + ")"};
  }
  return {{}, "it cannot be moved aside: " + DamagedCopyName(path, 1) + " to " + DamagedCopyName(path, kDamagedCopies) +
                  " are all taken"};
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  // A string of blanks only must leave here, since substr would throw on npos.
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string ScoreFilePath(u8 t) {
  CheckTableNumber(t);
  return GamePath("/BAZE/SK" + std::to_string(t) + ".OBJ");
}

void LoadScoreTable(u8 t) {
  // Clearing comes first so that a missing file leaves 15 empty rows instead of the table loaded
  // before. If a later row is rejected, the rows already read stay in ScoreTable.
  ClearTableInMemory();
  const std::string path = ScoreFilePath(t);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  const std::vector<u8> bytes = ReadFileBytes(path, ScoreRows * ScoreRecordSize);
  if (bytes.size() != ScoreRows * ScoreRecordSize)
    FailDataFile(path, "is " + std::to_string(bytes.size()) + " bytes long, not " +
                           std::to_string(ScoreRows * ScoreRecordSize));
  ByteReader in(bytes, path);
  for (int r = 1; r <= ScoreRows; ++r) ScoreTable[r] = ReadScoreRecord(in, r);
}

void SaveScoreTable(u8 t) {
  ByteWriter out;
  for (int r = 1; r <= ScoreRows; ++r) WriteScoreRecord(out, ScoreTable[r]);
  RemoveStaleScoreSideFiles();
  ReplaceFileDurably(ScoreFilePath(t), out.bytes(), kSideSuffix);
}

std::string ReplaceDamagedScoreFile(u8 t) {
  try {
    LoadScoreTable(t);
    return {};
  } catch (const DataFileError& damage) {
    const std::string path = ScoreFilePath(t);
    const std::string text = std::string("The hall of fame file ") + damage.what() + ".\r";
    const MoveAside moved = MoveDamagedFileAside(path);
    if (moved.kept.empty())
      throw DataFileError(text + "It is damaged and kept as it is: " + moved.problem +
                          ", so no fresh table can take its place.");
    try {
      // Also wipes the rows that the failed load had already put into ScoreTable.
      ClearScoreFile(t);
    } catch (const DataFileError& e) {
      throw DataFileError(text + "It is damaged and kept as " + moved.kept +
                          ", but no fresh table could be written in its place: " + e.what() + ".");
    }
    return text + "An empty table takes its place; the damaged file is kept as " + moved.kept + ".";
  }
}

// Leaves the table of the current GameType in ScoreTable. Empty rows score 0, so a positive score
// takes the first empty row if it beats none above. With scores 900, 700, 700, 0, a new 700 gets
// row 4.
u8 ScoreTablePosition(u16 score) {
  LoadScoreTable(GameType);
  for (int r = 1; r <= ScoreRows; ++r)
    if (ScoreTable[r].Score < score) return static_cast<u8>(r);
  return 0;
}

// The position is looked up in the table of GameType, so `t` has to be that same number for the
// row to fit. A score that earns no row returns before anything is written.
void InsertScore(u8 t, const std::string& playerName, u16 maxMissionScore) {
  CheckTableNumber(t);
  const bool campaign = GameType == 3;
  const u8 p = ScoreTablePosition(campaign ? CampaignState.Score : MissionScore);
  if (p == 0) return;
  LoadScoreTable(t);
  // Runs from the bottom up so that no row is overwritten before it is copied. For p = 3, row 14
  // moves to 15 and so on up to row 3 to 4; the old row 15 drops out.
  for (int r = ScoreRows; r > p; --r) ScoreTable[r] = ScoreTable[r - 1];
  ScoreRecord& row = ScoreTable[p];
  // The row still holds the record just copied down. A mission sets at most one medal field below,
  // so the others must start at 0.
  row = ScoreRecord{};
  row.PlayerName = std::string_view(playerName).substr(0, 15);
  row.Side = PlayerSide;
  if (campaign) {
    // The record has one byte for the code, so only the low byte is kept: 258 would be stored as
    // 2.
    row.ScenarioCode = static_cast<u8>(CampaignState.Code & 0xFF);
    row.ScenarioName = CampaignState.Name.view();
    row.GameType = 3;
    row.Score = CampaignState.Score;
    row.MajorVictories = MedalCount(3);
    row.Victories = MedalCount(2);
    row.MinorVictories = MedalCount(1);
    row.Rank = CampaignRank();
  } else {
    row.ScenarioCode = CurrentScenario.Code;
    row.ScenarioName = CurrentScenario.Name.view();
    row.GameType = GameType;
    row.Score = MissionScore;
    if (MissionOutcome == 3) row.MajorVictories = 1;
    if (MissionOutcome == 2) row.Victories = 1;
    if (MissionOutcome == 1) row.MinorVictories = 1;
    row.Rank = MissionRank(maxMissionScore);
  }
  SaveScoreTable(t);
}

void ClearScoreFile(u8 t) {
  ClearTableInMemory();
  SaveScoreTable(t);
}

// Twelve thresholds at thirteenths of maxScore split the range into 13 ranks. With maxScore 1300,
// a score of 99 is below 100 and gives 28, 100 gives 27, and 1200 or more passes every threshold
// and gives 16.
u8 MissionRankFor(u16 score, u16 maxScore) {
  for (int i = 1; i <= 12; ++i)
    if (score < RoundRatio(maxScore, i, 13)) return static_cast<u8>(29 - i);
  return 16;
}

u8 MissionRank(u16 maxMissionScore) { return MissionRankFor(MissionScore, maxMissionScore); }

// The score is measured against the summed MaxScore of the missions that have an outcome, so
// unplayed missions do not lower the rank. With a sum of 2800, a score under 100 gives 28 and 2700
// or more gives 1.
u8 CampaignRank() {
  std::int64_t s = 0;
  for (int k = 1; k <= 16; ++k)
    if (CampaignState.Missions[k].Outcome != 0) s += CampaignState.Missions[k].MaxScore;
  // With no graded mission the thresholds would all be 0, no score would lie below them, and the
  // best rank would result.
  if (s == 0) return 28;
  for (int i = 1; i <= 27; ++i)
    if (CampaignState.Score < RoundRatio(s, i, 28)) return static_cast<u8>(29 - i);
  return 1;
}

std::string RankFilePath(u8 side) {
  if (side < 1 || side > 4) FailTableIndex("rank files", side, 1, 4);
  return GamePath("/BAZE/RANK/" + std::to_string(side) + "RANK.TXT");
}

std::string RankName(u8 side, u8 rank) {
  const std::string path = RankFilePath(side);
  const std::vector<u8> bytes = ReadFileBytes(path, RankFileLimit);
  return RankNameInText(std::string(bytes.begin(), bytes.end()), path, rank);
}

// Stops at the first line with the wanted rank, so later duplicates are ignored and later
// malformed lines go unnoticed. Blank lines are skipped but still counted, which keeps the line
// number in an error true to the file.
std::string RankNameInText(const std::string& text, const std::string& source, u8 rank) {
  std::size_t at = 0;
  for (int lineNumber = 1; at < text.size(); ++lineNumber) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Trim(line).empty()) continue;
    std::size_t i = line.find_first_not_of(" \t");
    const std::size_t digits = i;
    long number = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && number < 100000) number = number * 10 + (line[i++] - '0');
    if (i == digits) FailDataFile(source, "line " + std::to_string(lineNumber) + " does not start with a rank number");
    if (static_cast<u8>(number) != rank) continue;
    // The title column is counted from the end of the digits, not from the line start: after "12"
    // at the start of a line, i is 2 and the title is read from index 8, at most 23 characters. A
    // line that ends sooner gives an empty title.
    const std::size_t title = i + 6;
    return title < line.size() ? Trim(line.substr(title, 23)) : std::string();
  }
  return {};
}
