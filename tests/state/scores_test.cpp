#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "core/errors.h"
#include "core/files.h"
#include "core/paths.h"
#include "state/gamestate.h"
#include "state/scenario.h"
#include "state/scores.h"

namespace {

namespace fs = std::filesystem;

// A game folder of its own with empty score files, the game's rank files beside them.
struct ScoreFolder : ::testing::Test {
  // Taken when the fixture is constructed, which is before SetUp points GameFolder elsewhere.
  std::string saved = GameFolder;
  fs::path folder = fs::temp_directory_path() / ("marevia-scores-" + std::to_string(getpid()));

  // GameFolder has to point at the temporary folder before ClearScoreFile runs, or the tables of
  // the real game folder would be emptied. The folder name is the same for all tests of a process,
  // so leftovers go first.
  void SetUp() override {
    fs::remove_all(folder);
    fs::create_directories(folder / "BAZE");
    fs::copy(fs::path(MAREVIA_SOURCE_DIR) / "data" / "BAZE" / "RANK", folder / "BAZE" / "RANK");
    GameFolder = folder.string();
    for (u8 t = 1; t <= 3; ++t) ClearScoreFile(t);
    ResetGameState();
    ResetCampaignState();
    CurrentScenario = ScenarioRecord{};
  }
  void TearDown() override {
    GameFolder = saved;
    fs::remove_all(folder);
    ResetGameState();
    ResetCampaignState();
    CurrentScenario = ScenarioRecord{};
  }

  // Table t with the given scores from row 1, each named after its row.
  void FillTable(u8 t, const std::vector<u16>& scores) {
    // Loading first keeps the rows beyond the given scores as the file has them. Rows count from
    // 1, so scores[0] goes to row 1.
    LoadScoreTable(t);
    for (std::size_t i = 0; i < scores.size(); ++i) {
      ScoreRecord& r = ScoreTable[static_cast<long>(i + 1)];
      r.PlayerName = "ROW" + std::to_string(i + 1);
      r.Side = 1;
      // A game type other than 0 is what marks a row as used.
      r.GameType = t;
      r.Score = scores[i];
    }
    SaveScoreTable(t);
  }
};

TEST_F(ScoreFolder, FileIsFifteenRecordsOfFiftyTwoBytesFieldByField) {
  LoadScoreTable(2);
  ScoreRecord& r = ScoreTable[1];
  r.PlayerName = "NELSON";
  r.Side = 3;
  r.ScenarioCode = 0x2A;
  r.ScenarioName = "NORTH CAPE";
  r.GameType = 2;
  r.Score = 0x1234;
  r.MajorVictories = 1;
  r.Victories = 2;
  r.MinorVictories = 3;
  r.Rank = 17;
  SaveScoreTable(2);

  // One row is 52 bytes: the name's length and up to 15 characters in 0 to 15, side 16, code 17,
  // the scenario name from 18, game type 44, score 46 and 47 with the low byte first, three medal
  // counts from 48 and the rank at 51. Fifteen rows make 780.
  const std::vector<u8> bytes = ReadFileBytes(ScoreFilePath(2), 780);
  ASSERT_EQ(bytes.size(), 780u);
  EXPECT_EQ(bytes[0], 6);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 7), "NELSON");
  EXPECT_EQ(bytes[7], 0);  // past the length
  EXPECT_EQ(bytes[16], 3);
  EXPECT_EQ(bytes[17], 0x2A);
  EXPECT_EQ(bytes[18], 10);
  EXPECT_EQ(bytes[44], 2);
  EXPECT_EQ(bytes[45], 0);
  EXPECT_EQ(bytes[46], 0x34);
  EXPECT_EQ(bytes[47], 0x12);
  EXPECT_EQ((std::vector<u8>(bytes.begin() + 48, bytes.begin() + 52)), (std::vector<u8>{1, 2, 3, 17}));
  EXPECT_TRUE(std::all_of(bytes.begin() + 52, bytes.end(), [](u8 b) { return b == 0; }));

  // Wipes the row in memory, so the values below can only come from the file.
  ScoreTable[1] = ScoreRecord{};
  LoadScoreTable(2);
  EXPECT_EQ(ScoreTable[1].PlayerName, "NELSON");
  EXPECT_EQ(ScoreTable[1].ScenarioName, "NORTH CAPE");
  EXPECT_EQ(ScoreTable[1].Score, 0x1234);
  EXPECT_EQ(ScoreTable[1].Rank, 17);
}

// A file that is not there loads as an empty table, while a file with wrong contents throws. Each
// bad file starts from 780 zeros, valid in themselves, and changes only what the case needs.
TEST_F(ScoreFolder, MissingFileIsEmptyAndBadFilesNameThemselves) {
  fs::remove(ScoreFilePath(1));
  LoadScoreTable(1);
  EXPECT_EQ(ScoreTable[1].GameType, 0);

  const std::string path = ScoreFilePath(1);
  WriteFileBytes(path, std::vector<u8>(779, 0));
  try {
    LoadScoreTable(1);
    FAIL();
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("SK1.OBJ"), std::string::npos) << e.what();
  }
  std::vector<u8> badSide(780, 0);
  badSide[44] = 1;  // a used row
  badSide[16] = 9;  // of no side
  WriteFileBytes(path, badSide);
  EXPECT_THROW(LoadScoreTable(1), DataFileError);
  // Medals stand in one column of a row, room for a campaign's 15 missions.
  std::vector<u8> medals(780, 0);
  medals[44] = 3;
  // The side is made valid so that only the medals can decide: 6 + 6 + 3 = 15 still loads, and one
  // more is refused.
  medals[16] = 1;
  medals[48] = 6;
  medals[49] = 6;
  medals[50] = 3;
  WriteFileBytes(path, medals);
  EXPECT_NO_THROW(LoadScoreTable(1));
  medals[50] = 4;
  WriteFileBytes(path, medals);
  try {
    LoadScoreTable(1);
    ADD_FAILURE() << "16 medals in a row";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("row 1 has 16 medals; a row holds at most 15"), std::string::npos) << e.what();
  }
  std::vector<u8> longName(780, 0);
  // The name field has room for 15 characters after its length byte.
  longName[0] = 16;
  WriteFileBytes(path, longName);
  EXPECT_THROW(LoadScoreTable(1), DataFileError);
  EXPECT_THROW(ScoreFilePath(4), TableIndexError);
}

TEST_F(ScoreFolder, EqualScoreGoesBelowAndRowFifteenDropsOut) {
  FillTable(2, {1500, 1400, 1300, 1200, 1100, 1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
  GameType = 2;
  // An equal score ranks below the one already there, so 1100 ties with row 5 and goes to row 6.
  // By the same rule 100 would go below row 15, outside the table, and gets 0, while 101 beats
  // that row and takes its place.
  EXPECT_EQ(ScoreTablePosition(1100), 6);
  EXPECT_EQ(ScoreTablePosition(100), 0);
  EXPECT_EQ(ScoreTablePosition(101), 15);
  EXPECT_EQ(ScoreTablePosition(60000), 1);

  MissionScore = 1100;
  MissionOutcome = 2;
  PlayerSide = 4;
  CurrentScenario.Code = 77;
  CurrentScenario.Name = "MIDWAY";
  InsertScore(2, "A VERY LONG PLAYER NAME", 1300);
  LoadScoreTable(2);
  EXPECT_EQ(ScoreTable[5].PlayerName, "ROW5");
  const ScoreRecord& r = ScoreTable[6];
  // Cut to the 15 characters the field holds.
  EXPECT_EQ(r.PlayerName, "A VERY LONG PLA");
  EXPECT_EQ(r.Side, 4);
  EXPECT_EQ(r.ScenarioCode, 77);
  EXPECT_EQ(r.ScenarioName, "MIDWAY");
  EXPECT_EQ(r.GameType, 2);
  EXPECT_EQ(r.Score, 1100);
  // Outcome 2 counts as a victory; the next two tests show 3 as a major victory and 1 as a minor
  // one.
  EXPECT_EQ((std::vector<u8>{r.MajorVictories, r.Victories, r.MinorVictories}), (std::vector<u8>{0, 1, 0}));
  EXPECT_EQ(r.Rank, MissionRankFor(1100, 1300));
  EXPECT_EQ(ScoreTable[7].PlayerName, "ROW6");
  EXPECT_EQ(ScoreTable[15].PlayerName, "ROW14");  // ROW15 dropped out
}

TEST_F(ScoreFolder, ZeroNeverEntersAndTheCurrentGameTypeDecides) {
  GameType = 1;
  MissionScore = 0;
  // The table is empty, so even its first row is free; the entry is turned away only because the
  // score is 0.
  InsertScore(1, "NOBODY", 650);
  LoadScoreTable(1);
  EXPECT_EQ(ScoreTable[1].GameType, 0);

  // The position is looked up in the table of the game played.
  FillTable(1, {900});
  MissionScore = 500;
  MissionOutcome = 3;
  PlayerSide = 2;
  InsertScore(1, "DOENITZ", 650);
  LoadScoreTable(1);
  EXPECT_EQ(ScoreTable[2].PlayerName, "DOENITZ");
  EXPECT_EQ(ScoreTable[2].MajorVictories, 1);
  EXPECT_EQ(ScoreTable[2].Victories + ScoreTable[2].MinorVictories, 0);
}

// A campaign entry takes its code, name and score from CampaignState, and its medals are counted
// from the mission outcomes: four 3s, five 2s and one 1 give 4, 5 and 1.
TEST_F(ScoreFolder, CampaignEntryCountsMedalsOfItsMissions) {
  GameType = 3;
  PlayerSide = 1;
  CampaignState.Code = 0x1F4;
  CampaignState.Name = "PACIFIC";
  CampaignState.Score = 2000;
  const u8 outcomes[] = {3, 2, 3, 2, 1, 3, 2, 2, 3, 2};
  for (int k = 1; k <= 10; ++k) CampaignState.Missions[k] = {outcomes[k - 1], 200, 280};
  InsertScore(3, "HALSEY", 0);
  LoadScoreTable(3);
  const ScoreRecord& r = ScoreTable[1];
  // The row has one byte for the code, so 0x1F4 keeps only its low byte.
  EXPECT_EQ(r.ScenarioCode, 0xF4);
  EXPECT_EQ(r.ScenarioName, "PACIFIC");
  EXPECT_EQ(r.Score, 2000);
  EXPECT_EQ((std::vector<u8>{r.MajorVictories, r.Victories, r.MinorVictories}), (std::vector<u8>{4, 5, 1}));
  EXPECT_EQ(r.Rank, CampaignRank());
}

// With a best score of 650 a step is 50 points: 49 stays at rank 28, 50 reaches 27 and 600, twelve
// steps, reaches 16, where mission ranks stop. A best score of 0 puts all thresholds at 0, so a
// score of 0 already meets the highest.
TEST(Ranks, MissionThresholdsAreThirteenthsOfTheBest) {
  struct Case {
    u16 score, max;
    u8 rank;
  } cases[] = {{49, 650, 28}, {50, 650, 27}, {99, 650, 27}, {100, 650, 26}, {599, 650, 17},
               {600, 650, 16}, {650, 650, 16}, {9999, 650, 16}, {0, 0, 16}, {0, 13, 28}};
  for (const Case& c : cases) EXPECT_EQ(MissionRankFor(c.score, c.max), c.rank) << c.score << "/" << c.max;
}

// Ten played missions worth 280 each add up to 2800, a 28th of which is 100 points per rank. So
// 100 gives rank 27 and 2700 gives rank 1, beyond which a score gains nothing.
TEST(Ranks, CampaignThresholdsOverPlayedMissions) {
  ResetCampaignState();
  EXPECT_EQ(CampaignRank(), 28);  // nothing played
  for (int k = 1; k <= 10; ++k) CampaignState.Missions[k] = {2, 0, 280};
  // Outcome 0 leaves the mission out. Counting its 5000 would raise the total to 7800 and shift
  // all the thresholds.
  CampaignState.Missions[11] = {0, 0, 5000};  // not played: not counted
  struct Case {
    u16 score;
    u8 rank;
  } cases[] = {{99, 28}, {100, 27}, {2699, 2}, {2700, 1}, {60000, 1}};
  for (const Case& c : cases) {
    CampaignState.Score = c.score;
    EXPECT_EQ(CampaignRank(), c.rank) << c.score;
  }
  ResetCampaignState();
}

// A line holds a number, six characters that are skipped whatever they are, and a title, trimmed
// at the end and cut to 23 characters. The number is kept as a byte, so 261 answers for rank 5. A
// rank without a line or without a title gives an empty string, but a line with no number throws.
TEST(Ranks, TitlesAfterNumberAndSixIgnoredCharacters) {
  const std::string text =
      " 1  =   Fleet Admiral  \r\n"
      "\r\n"
      "17xxxxxxA Title Longer Than Twenty-Three\n"
      "261      short\n"
      "28";
  EXPECT_EQ(RankNameInText(text, "T", 1), "Fleet Admiral");
  EXPECT_EQ(RankNameInText(text, "T", 17), "A Title Longer Than Twe");
  EXPECT_EQ(RankNameInText(text, "T", 5), "short");  // read as a byte
  EXPECT_EQ(RankNameInText(text, "T", 28), "");
  EXPECT_EQ(RankNameInText(text, "T", 6), "");
  EXPECT_THROW(RankNameInText("x  =   Admiral\n", "T", 1), DataFileError);
}

TEST(Ranks, EverySideHasTwentyEightDistinctTitles) {
  const std::string saved = GameFolder;
  GameFolder = MAREVIA_SOURCE_DIR "/data";
  for (u8 side = 1; side <= 4; ++side) {
    std::set<std::string> titles;
    for (u8 rank = 1; rank <= 28; ++rank) {
      const std::string t = RankName(side, rank);
      EXPECT_FALSE(t.empty()) << int(side) << " " << int(rank);
      EXPECT_LE(t.size(), 23u);
      titles.insert(t);
    }
    // The set drops repeated titles, so 28 entries mean that no two ranks of a side share one.
    EXPECT_EQ(titles.size(), 28u) << int(side);
  }
  for (u8 t = 1; t <= 3; ++t) {
    LoadScoreTable(t);  // the score files the game comes with are empty
    for (int r = 1; r <= 15; ++r) EXPECT_EQ(ScoreTable[r].GameType, 0);
  }
  GameFolder = saved;
}

}  // namespace

// A damaged table is moved aside and a fresh one takes its place, with a word for the player;
// a sound or a missing file is left alone.
TEST_F(ScoreFolder, DamagedFilesAreReplacedByAFreshTable) {
  FillTable(2, {900, 800});
  EXPECT_EQ(ReplaceDamagedScoreFile(2), "");
  LoadScoreTable(2);
  EXPECT_EQ(ScoreTable[2].Score, 800);
  fs::remove(ScoreFilePath(1));
  EXPECT_EQ(ReplaceDamagedScoreFile(1), "");
  EXPECT_FALSE(fs::exists(ScoreFilePath(1)));

  // Each damaged file is kept under a name of its own: one damaged later never takes the
  // place of one kept before, nor of anything else of that name (here a folder).
  fs::create_directory(ScoreFilePath(3) + ".BAD.3");
  std::vector<u8> badType(780, 0);
  badType[44] = 7;
  const std::vector<std::vector<u8>> damaged = {std::vector<u8>(779, 0), std::vector<u8>(781, 0), {}, badType};
  const std::string kept[] = {".BAD", ".BAD.2", ".BAD.4", ".BAD.5"};
  for (std::size_t k = 0; k < damaged.size(); ++k) {
    SCOPED_TRACE(k);
    WriteFileBytes(ScoreFilePath(3), damaged[k]);
    const std::string text = ReplaceDamagedScoreFile(3);
    EXPECT_NE(text.find("SK3.OBJ"), std::string::npos) << text;
    EXPECT_NE(text.find("An empty table takes its place; the damaged file is kept as " + ScoreFilePath(3) + kept[k] + "."),
              std::string::npos)
        << text;
    EXPECT_EQ(ReadFileBytes(ScoreFilePath(3), 1000), std::vector<u8>(780, 0));
  }
  for (std::size_t k = 0; k < damaged.size(); ++k)
    EXPECT_EQ(ReadFileBytes(ScoreFilePath(3) + kept[k], 1000), damaged[k]) << kept[k];  // kept for a look
  EXPECT_TRUE(fs::is_directory(ScoreFilePath(3) + ".BAD.3"));
}

namespace {

// Runs `body` in a child process that cannot write into `folder`, and returns what it
// returned. Root writes into a read-only folder all the same, so a test run as root drops
// to an unprivileged user in the child.
std::string InReadOnlyFolder(const fs::path& folder, const std::function<std::string()>& body) {
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    std::string result;
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
      result = "cannot leave root";
    } else {
      try {
        result = body();
      } catch (const std::exception& e) {
        result = std::string("error: ") + e.what();
      }
    }
    [[maybe_unused]] const ssize_t n = write(fds[1], result.data(), result.size());
    _exit(0);
  }
  close(fds[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  waitpid(child, nullptr, 0);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
  return result;
}

}  // namespace

// A damaged table that cannot be moved aside is kept as it is, and no fresh table is written
// over it; the player is told that it is damaged, that it is kept, and why no fresh one
// takes its place. One moved aside whose fresh table cannot be written is kept moved.
TEST_F(ScoreFolder, ADamagedTableThatCannotBeMovedAsideIsKept) {
  const std::string path = ScoreFilePath(2);
  const std::vector<u8> damaged(100, 7);
  WriteFileBytes(path, damaged);
  const std::string readOnly = InReadOnlyFolder(folder / "BAZE", [] {
    try {
      return "replaced: " + ReplaceDamagedScoreFile(2);
    } catch (const DataFileError& e) {
      return std::string("refused: ") + e.what();
    }
  });
  EXPECT_EQ(readOnly.rfind("refused: The hall of fame file " + path + ": is 100 bytes long, not 780.\r", 0), 0u)
      << readOnly;
  EXPECT_NE(readOnly.find("It is damaged and kept as it is: it cannot be moved aside to " + path +
                          ".BAD (Permission denied), so no fresh table can take its place."),
            std::string::npos)
      << readOnly;
  EXPECT_EQ(ReadFileBytes(path, 1000), damaged);
  EXPECT_FALSE(fs::exists(path + ".BAD"));

  for (int n = 1; n <= 99; ++n) fs::create_directory(path + ".BAD" + (n == 1 ? "" : "." + std::to_string(n)));
  try {
    ReplaceDamagedScoreFile(2);
    ADD_FAILURE() << "replaced with every name taken";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("it cannot be moved aside: " + path + ".BAD to " + path + ".BAD.99 are all taken"),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(ReadFileBytes(path, 1000), damaged);
  for (int n = 1; n <= 99; ++n) fs::remove(path + ".BAD" + (n == 1 ? "" : "." + std::to_string(n)));

  fs::create_directory(path + ".part");  // the fresh table cannot be written
  try {
    ReplaceDamagedScoreFile(2);
    ADD_FAILURE() << "a fresh table was written";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("It is damaged and kept as " + path + ".BAD, but no fresh table could be written "
                                         "in its place: " + path + ": cannot be created"),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(ReadFileBytes(path + ".BAD", 1000), damaged);
  LoadScoreTable(2);  // no table: an empty one until the first entry
  EXPECT_EQ(ScoreTable[1].GameType, 0);
}

// A write killed midway leaves its side file; the next write of a table removes those of
// every table, and nothing else.
TEST_F(ScoreFolder, SideFilesOfKilledWritesGoWithTheNextWrite) {
  WriteFileBytes(ScoreFilePath(1) + ".part", std::vector<u8>(300, 1));
  WriteFileBytes(ScoreFilePath(3) + ".part", std::vector<u8>(780, 0));
  WriteFileBytes(ScoreFilePath(3) + ".BAD", std::vector<u8>(5, 0));
  LoadScoreTable(3);
  EXPECT_TRUE(fs::exists(ScoreFilePath(1) + ".part")) << "reading leaves them";
  GameType = 2;
  MissionScore = 500;
  MissionOutcome = 2;
  PlayerSide = 1;
  InsertScore(2, "SPRUANCE", 1000);
  EXPECT_FALSE(fs::exists(ScoreFilePath(1) + ".part"));
  EXPECT_FALSE(fs::exists(ScoreFilePath(2) + ".part"));
  EXPECT_FALSE(fs::exists(ScoreFilePath(3) + ".part"));
  EXPECT_TRUE(fs::exists(ScoreFilePath(3) + ".BAD"));
  LoadScoreTable(2);
  EXPECT_EQ(ScoreTable[1].PlayerName, "SPRUANCE");
}

// Writing a table is all or nothing: when the new file cannot be written the earlier scores
// stay, and the failure names the file.
TEST_F(ScoreFolder, AFailedWriteLosesNoEarlierScores) {
  FillTable(2, {900, 800, 700});
  const std::vector<u8> before = ReadFileBytes(ScoreFilePath(2), 1000);
  // A directory under the name of the temporary file keeps that file from being opened, so the
  // write fails before the real table is touched.
  fs::create_directories(ScoreFilePath(2) + ".part");  // nothing can be written there
  GameType = 2;
  MissionScore = 850;
  MissionOutcome = 3;
  PlayerSide = 1;
  try {
    InsertScore(2, "NIMITZ", 1000);
    FAIL() << "the write did not fail";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("SK2.OBJ"), std::string::npos) << e.what();
  }
  EXPECT_EQ(ReadFileBytes(ScoreFilePath(2), 1000), before);
  EXPECT_THROW(ClearScoreFile(2), DataFileError);
  EXPECT_EQ(ReadFileBytes(ScoreFilePath(2), 1000), before);
  fs::remove_all(ScoreFilePath(2) + ".part");
  // With the obstacle gone the same entry succeeds. Finding 800 in row 3 shows that the failed
  // attempt left no second 850 behind.
  InsertScore(2, "NIMITZ", 1000);
  LoadScoreTable(2);
  EXPECT_EQ(ScoreTable[2].PlayerName, "NIMITZ");
  EXPECT_EQ(ScoreTable[3].Score, 800);
}
