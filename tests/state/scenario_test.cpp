/*
 * Checks the scenario table in three forms: as BuildScenarioTable fills it in memory, as the codec
 * writes it in 168-byte records, and as SCENARIO.FLS holds it in the game folder. Helpers encode a
 * record, lay one out by hand or read rows, and the tests compare the results by byte, by field
 * and against two TSV lists. Table arrays count from 1 and the returned vectors from 0, so record
 * k is rows[k - 1]. The closing tests feed the reader bad files and run the builder in temporary
 * folders, through the globals GameFolder and GFINALE.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/codec.h"
#include "core/errors.h"
#include "core/paths.h"
#include "state/gamestate.h"
#include "state/portnames.h"
#include "state/scenario.h"
#include "state/unittypes.h"

namespace {

using Bytes = std::vector<u8>;

// Starts from a fresh writer, so an index into the result is also the offset inside the record:
// byte 0x02 is the code and byte 0x03 the kind.
Bytes Encode(const ScenarioRecord& r) {
  ByteWriter out;
  WriteScenarioRecord(out, r);
  return out.bytes();
}

// Rebuilds the global table on each call and copies rows until the first one whose Number is not
// positive, or until the table ends. The bound is tested before the row is read, so a completely
// filled table is not read past its end. Since the rows are copies, a test can change one and
// leave ScenarioTable as it was.
std::vector<ScenarioRecord> BuiltRows() {
  BuildScenarioTable();
  std::vector<ScenarioRecord> rows;
  for (long k = 1; k <= ScenarioTableRows && ScenarioTable[k].Number > 0; ++k) rows.push_back(ScenarioTable[k]);
  return rows;
}

// The file the build put into the game folder.
std::vector<ScenarioRecord> ShippedRows() {
  return ReadScenarioFile(std::string(MAREVIA_GAME_DIR) + "/BAZE/SCEN/SCENARIO.FLS");
}

// A file that cannot be opened gives an empty vector and no error; the bad-file test therefore
// asserts the size before it patches any bytes.
Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncation drops whatever the file held before, and the stream closes as the function returns,
// so the path can be read straight afterwards.
void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The process id keeps test runs that go on at the same time apart, and the name keeps the tests
// of one run apart. Removing the folder first means a test starts from an empty one even when an
// earlier process with the same id left files there.
std::string TempFolder(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / ("marevia-scenario-" + std::to_string(getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// A record laid out by offset, without the codec, for the rows whose every value is fixed.
class Layout {
 public:
  // The offset is checked by at(), so a slip in a hand-written layout throws instead of writing
  // outside the 168 bytes. Returning the object lets the rows below be written as one chain.
  Layout& U8(std::size_t at, u8 v) {
    b_.at(at) = v;
    return *this;
  }
  // Low byte first, as the file stores words: map 521 is 0x0209, so U16(0x48, 521) puts 0x09 at
  // 0x48 and 0x02 at 0x49.
  Layout& U16(std::size_t at, u16 v) { return U8(at, v & 0xFF).U8(at + 1, static_cast<u8>(v >> 8)); }
  // A length byte followed by the characters, with no terminator. The rest of the field keeps its
  // zeros, so the comparison also demands that the codec pads short names with zeros.
  Layout& Str(std::size_t at, const std::string& s) {
    U8(at, static_cast<u8>(s.size()));
    for (std::size_t i = 0; i < s.size(); ++i) U8(at + 1 + i, static_cast<u8>(s[i]));
    return *this;
  }
  // Fills the first objective only. Its eleven bytes run from 0x5A to 0x64, and the second
  // objective starts at 0x65.
  Layout& Objective(std::array<u8, 11> block) {
    for (std::size_t i = 0; i < 11; ++i) U8(0x5A + i, block[i]);
    return *this;
  }
  // Slots count from 0 here, while FixedPlacements counts from 1. Slot 0 takes bytes 0x94 to 0x96
  // and slot 5 takes 0xA3 to 0xA5, just below the heading at 0xA6.
  Layout& Fixed(std::size_t slot, u8 type, u8 x, u8 y) {
    return U8(0x94 + 3 * slot, type).U8(0x95 + 3 * slot, x).U8(0x96 + 3 * slot, y);
  }
  Bytes bytes() const { return Bytes(b_.begin(), b_.end()); }

 private:
  // Starts as zeros, so each byte a test does not set is a claim that the record holds zero there.
  std::array<u8, 168> b_{};
};

// Sets the fields that the sample rows below have in common and returns the layout by value; the
// caller chains the rest onto its own copy.
Layout Head(u16 number, u8 code, u8 kind, const std::string& name, u8 player, u8 enemy, u16 map, u8 texture,
            u16 points) {
  Layout l;
  l.U16(0x00, number).U8(0x02, code).U8(0x03, kind).Str(0x04, name).U8(0x29, player).U8(0x2A, enemy);
  l.U16(0x48, map).U8(0x4A, texture).U16(0x50, points);
  return l;
}

// Everything but the two check words, which the game never reads.
void ExpectSameRecord(const Bytes& expected, const Bytes& actual, int row) {
  // An ASSERT in a helper leaves only the helper, not the calling test. That is enough here, as it
  // keeps the loop from reading past a record of the wrong size.
  ASSERT_EQ(actual.size(), ScenarioRecordSize);
  for (std::size_t i = 0; i < ScenarioRecordSize; ++i) {
    if (i >= 0x4C && i < 0x50) continue;
    // The casts make a failure print numbers, since a u8 would be streamed as a character. The row
    // goes out before std::hex, so it stays decimal and only the offset is hexadecimal.
    EXPECT_EQ(int(actual[i]), int(expected[i])) << "row " << row << ", byte 0x" << std::hex << i;
  }
}

// Splits a tab-separated list into cells of text. Blank lines and lines starting with # are
// dropped before the header is looked for, so notes may stand above it. A list that cannot be
// opened gives no rows, which the callers notice by checking the row count.
std::vector<std::vector<std::string>> ReadTsv(const std::string& name) {
  std::ifstream in(std::string(MAREVIA_SOURCE_DIR) + "/tools/shared/" + name);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // The first line that survives the filter holds the column titles and is not data.
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> cells;
    std::stringstream fields(line);
    // A row ending in a tab yields no last empty cell, because getline finds nothing after it. The
    // lists write "-" for a value that does not apply, which keeps the columns in place.
    std::string cell;
    while (std::getline(fields, cell, '\t')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace

// Compares rows of different kinds with layouts written by hand. The expected bytes never pass
// through the codec, so a mistake made alike in writing and reading still shows up.
TEST(ScenarioTable, GivenRowsByteForByte) {
  const std::vector<ScenarioRecord> rows = ShippedRows();
  ASSERT_EQ(rows.size(), 68u);

  // The objective block reads kind 2, then 5, 4 and 3 for major victory, victory and minor
  // victory, and 22 in its last byte as the turn limit. The first four placements go to slots 0 to
  // 3, and the next line fills the other two.
  Layout pearl = Head(1, 42, 2, "PEARL HARBOR", 1, 4, 521, 11, 140);
  pearl.U8(0x57, 1).Objective({2, 5, 4, 3, 0, 0, 0, 0, 0, 0, 22}).U8(0x92, 170).U8(0x93, 110);
  pearl.Fixed(0, 63, 14, 13).Fixed(1, 63, 15, 14).Fixed(2, 63, 16, 15).Fixed(3, 53, 17, 16);
  pearl.Fixed(4, 73, 25, 34).Fixed(5, 48, 26, 33).U8(0xA6, 4);
  ExpectSameRecord(pearl.bytes(), Encode(rows[0]), 1);

  Layout hawaii = Head(4, 37, 2, "HAWAII ATTACK", 4, 1, 520, 11, 550);
  hawaii.U16(0x52, 100).U8(0x54, 1).U8(0x57, 2).Objective({1, 21, 24, 27, 0, 0, 1, 0, 0, 0, 0});
  hawaii.U8(0x92, 110).Fixed(0, 16, 18, 2).Fixed(1, 13, 25, 34).U8(0xA6, 0);
  ExpectSameRecord(hawaii.bytes(), Encode(rows[3]), 4);

  Layout coral = Head(3, 72, 2, "CORAL SEA", 1, 4, 550, 16, 120);
  coral.U16(0x52, 100).U8(0x54, 1).Objective({3, 14, 18, 24, 0, 73, 4, 0, 0, 0, 0});
  coral.Str(0x70, "HMAS PERTH").Str(0x80, "HMAS HOBART").U8(0x90, 56).U8(0x91, 53);
  coral.U8(0x92, 110).U8(0x93, 170).Fixed(0, 56, 7, 18).Fixed(1, 53, 6, 17).U8(0xA6, 0);
  ExpectSameRecord(coral.bytes(), Encode(rows[2]), 3);

  Layout brisbane = Head(13, 52, 2, "BRISBANE CONVOY", 1, 4, 506, 13, 450);
  brisbane.U16(0x52, 100).U8(0x54, 3).U8(0x58, 2).Objective({4, 10, 8, 6, 0, 3, 0, 3, 0, 0, 26});
  brisbane.U8(0x92, 210).U8(0x93, 140).U8(0xA6, 6);
  ExpectSameRecord(brisbane.bytes(), Encode(rows[12]), 13);

  Layout usn = Head(55, 240, 1, "FREE HUNT USN", 1, 2, 470, 4, 2300);
  usn.Objective({5, 5, 62, 82, 0, 0, 0, 0, 0, 0, 0}).U8(0x92, 170).U8(0x93, 150);
  ExpectSameRecord(usn.bytes(), Encode(rows[54]), 55);

  // A campaign has no opponent, map, texture row, points or objective, so these stay zero. Its
  // mission codes start at 0x36 in a list of sixteen bytes; the ten here end at 0x3F, and the
  // zeros up to 0x45 close the list.
  Layout japan = Head(48, 213, 3, "JAPAN CAMPAIGN", 4, 0, 0, 0, 0);
  const u8 codes[] = {37, 95, 83, 54, 87, 58, 196, 22, 172, 35};
  for (std::size_t i = 0; i < std::size(codes); ++i) japan.U8(0x36 + i, codes[i]);
  ExpectSameRecord(japan.bytes(), Encode(rows[47]), 48);
}

// Takes the built table through the writer and the reader, then compares the written file with the
// one in the game folder. A change to the table therefore fails here until the game folder has
// been built again.
TEST(ScenarioTable, EveryRowSurvivesTheFile) {
  const std::vector<ScenarioRecord> rows = BuiltRows();
  const std::string path = TempFolder("roundtrip") + "/SCENARIO.FLS";
  WriteScenarioFile(path, rows);
  EXPECT_EQ(std::filesystem::file_size(path), 68u * 168u);
  const std::vector<ScenarioRecord> back = ReadScenarioFile(path);
  ASSERT_EQ(back.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(Encode(back[i]), Encode(rows[i])) << "row " << i + 1;
    // Name and turn limit are compared as fields too, because a field the encoder left out would
    // be absent from both encodings and pass the check above.
    EXPECT_EQ(back[i].Name, rows[i].Name);
    EXPECT_EQ(back[i].Objectives[1].TurnLimit, rows[i].Objectives[1].TurnLimit);
  }
  // The build wrote the same table into the game folder, record k at byte 168 x (k - 1).
  const Bytes shipped = ReadBytes(std::string(MAREVIA_GAME_DIR) + "/BAZE/SCEN/SCENARIO.FLS");
  EXPECT_EQ(shipped, ReadBytes(path));
  // Offset 168 x 47 + 2 = 7898 is the code byte of record 48, the 213 that its layout in the
  // previous test also uses.
  EXPECT_EQ(shipped[168 * 47 + 2], 213);
}

// Gives rarely used fields distinct values, checks the offsets they land on and reads the record
// back. A codec that wrote zeros for them would fail either the single checks or the final
// comparison.
TEST(ScenarioTable, SpareBytesTravelWithTheirRecord) {
  ScenarioRecord r = BuiltRows()[0];
  r.TextA = "SPARE";
  r.Spare46 = 0x1234;
  r.Spare4B = 9;
  r.Spare55[2] = 7;
  r.Objectives[1].Spare4 = 3;
  r.Objectives[2].Spare9 = 4;
  r.Objectives[2].Progress = 5;
  r.SpareA7 = 8;
  const Bytes bytes = Encode(r);
  EXPECT_EQ(bytes[0x46], 0x34);
  EXPECT_EQ(bytes[0x4B], 9);
  // Spare55 counts from 1, so its second element lies at 0x55 + 1.
  EXPECT_EQ(bytes[0x56], 7);
  EXPECT_EQ(bytes[0x5E], 3);
  // The second objective starts at 0x5A + 11 = 0x65; Progress is its byte 8 and Spare9 its byte 9.
  EXPECT_EQ(bytes[0x65 + 8], 5);
  EXPECT_EQ(bytes[0x65 + 9], 4);
  EXPECT_EQ(bytes[0xA7], 8);
  ByteReader in(bytes, "test");
  EXPECT_EQ(Encode(ReadScenarioRecord(in, 1)), bytes);
}

// Pins the totals, which have to agree with each other: 42 missions, 24 death matches and 2
// campaigns make 68 rows, and the mission goals 14 + 4 + 18 + 6 make 42 again. Adding or changing
// a row means adjusting these numbers together.
TEST(ScenarioTable, AggregatesOfTheShippedFile) {
  const std::vector<ScenarioRecord> rows = ShippedRows();
  ASSERT_EQ(rows.size(), 68u);
  std::map<u8, int> kinds, missionGoals;
  std::set<u8> codes;
  for (const ScenarioRecord& r : rows) {
    ++kinds[r.Kind];
    // insert reports false in second when the code is already in the set, which is how a duplicate
    // is caught. Campaign lists refer to missions by code, so two rows with one code would be
    // ambiguous.
    EXPECT_TRUE(codes.insert(r.Code).second) << "code " << int(r.Code) << " twice";
    EXPECT_GE(r.Code, 10);
    EXPECT_LE(r.Code, 242);
    EXPECT_EQ(r.Objectives[2].Kind, 0) << r.Number;
    if (r.Kind == MissionKind) ++missionGoals[r.Objectives[1].Kind];
    if (r.Kind == DeathMatchKind) {
      EXPECT_EQ(r.Objectives[1].Kind, 5) << r.Number;
    }
    if (r.Kind == CampaignKind) {
      EXPECT_EQ(r.Objectives[1].Kind, 0);
      EXPECT_EQ(r.MapNumber, 0);
      EXPECT_EQ(r.TextureRow, 0);
      EXPECT_EQ(r.ProductionPoints, 0);
      EXPECT_EQ(r.EnemySide, 0);
    }
  }
  EXPECT_EQ(kinds[MissionKind], 42);
  EXPECT_EQ(kinds[DeathMatchKind], 24);
  EXPECT_EQ(kinds[CampaignKind], 2);
  EXPECT_EQ(missionGoals[1], 14);
  EXPECT_EQ(missionGoals[2], 4);
  EXPECT_EQ(missionGoals[3], 18);
  EXPECT_EQ(missionGoals[4], 6);
  // The set is sorted, so its ends are the lowest and the highest code; both limits checked in the
  // loop are really reached.
  EXPECT_EQ(*codes.begin(), 10);
  EXPECT_EQ(*codes.rbegin(), 242);
}

// Checks in both directions: each row's value has to be in the allowed set, and the sets gathered
// on the way have to equal the allowed ones. A value that no row uses any more fails as well as a
// new one.
TEST(ScenarioTable, ValuesComeFromTheirSets) {
  const std::set<int> restrictions{0, 2, 3, 4}, attacks{0, 1, 2, 100};
  const std::set<int> selectors{0, 26, 73, 110, 140, 150, 160, 170, 210};
  std::set<int> seenRestrictions, seenAttacks, seenSelectors, seenHeadings;
  for (const ScenarioRecord& r : ShippedRows()) {
    const int n = r.Number;
    EXPECT_TRUE(restrictions.count(r.Restriction)) << n;
    EXPECT_TRUE(attacks.count(r.PortAttackPeriod)) << n;
    EXPECT_TRUE(selectors.count(r.AiClassSelector1)) << n;
    EXPECT_TRUE(selectors.count(r.AiClassSelector2)) << n;
    EXPECT_LE(r.EnemyPortBonus, 300) << n;
    // The bonus and its variety go together: a row with a bonus has a variety from 1 to 3, and a
    // row without one has 0.
    if (r.EnemyPortBonus > 0) {
      EXPECT_GE(r.EnemyPortBonusVariety, 1) << n;
      EXPECT_LE(r.EnemyPortBonusVariety, 3) << n;
    } else {
      EXPECT_EQ(r.EnemyPortBonusVariety, 0) << n;
    }
    EXPECT_LE(r.ProductionPoints, 2950) << n;
    EXPECT_EQ(r.ForcePortGarrisons, 0) << n;
    EXPECT_TRUE(r.TextA.empty() && r.TextB.empty()) << n;
    seenRestrictions.insert(r.Restriction);
    seenAttacks.insert(r.PortAttackPeriod);
    seenSelectors.insert(r.AiClassSelector1);
    seenSelectors.insert(r.AiClassSelector2);
    // Fixed placements: heading 6 for rows 1..30 without any, 0 further on.
    if (r.FixedPlacements[1].X == 0) {
      EXPECT_EQ(r.FixedHeading, n <= 30 ? 6 : 0) << n;
    } else {
      EXPECT_TRUE(r.FixedHeading % 2 == 0) << n;
      // Only rows with placements are gathered, so the 6 and 0 that rows without any carry cannot
      // stand in for a heading in real use.
      seenHeadings.insert(r.FixedHeading);
    }
  }
  EXPECT_EQ(seenHeadings, (std::set<int>{0, 2, 4, 6}));
  EXPECT_EQ(seenRestrictions, restrictions);
  EXPECT_EQ(seenAttacks, attacks);
  EXPECT_EQ(seenSelectors, selectors);
}

TEST(ScenarioTable, TitlesAndCampaigns) {
  const std::vector<ScenarioRecord> rows = ShippedRows();
  auto freeHunt = [&](int n) { return rows[n - 1].Name.view().find("FREE HUNT") != std::string_view::npos; };
  // rfind with start position 0 can match only at the beginning, so this asks for a prefix, while
  // freeHunt accepts the words anywhere in the title.
  for (int n : {40, 44, 45, 46, 66}) EXPECT_EQ(rows[n - 1].Name.view().rfind("FREE HUNT", 0), 0u) << n;
  for (int n : {8, 9, 11, 21, 24, 26, 27, 37, 41, 47, 54}) EXPECT_FALSE(freeHunt(n)) << n;
  for (const ScenarioRecord& r : rows) EXPECT_FALSE(r.Name.empty()) << r.Number;
  // The trailing space belongs to the stored title and is compared with it.
  EXPECT_EQ(rows[49].Name.view(), "IMPERIAL NAVY I ");
  EXPECT_EQ(rows[51].Name.view(), "KRIEGSMARINE II ");
  EXPECT_EQ(rows[23].SpecialShipType1, 166);
  EXPECT_EQ(rows[23].SpecialShipType2, 156);

  // The map points into rows, so rows must neither change nor go away while it is in use.
  std::map<u8, const ScenarioRecord*> byCode;
  for (const ScenarioRecord& r : rows) byCode[r.Code] = &r;
  const std::map<int, std::vector<u8>> campaigns{
      {47, {42, 72, 52, 46, 44, 62, 48, 56, 67, 32, 27, 102, 92}},
      {48, {37, 95, 83, 54, 87, 58, 196, 22, 172, 35}}};
  for (const auto& [n, list] : campaigns) {
    const ScenarioRecord& c = rows[n - 1];
    std::vector<u8> codes;
    // The list counts from 1 and ends at the first zero. Campaign 48, for instance, starts with
    // code 37, which is HAWAII ATTACK in row 4, played by side 4 like the campaign itself.
    for (long i = 1; i <= 16 && c.CampaignCodes[i] != 0; ++i) codes.push_back(c.CampaignCodes[i]);
    EXPECT_EQ(codes, list) << n;
    EXPECT_EQ(c.CampaignCodes[16], 0);  // never a 16th mission
    for (u8 code : codes) {
      // Has to stop the test, because byCode[code] would insert a null pointer for an unknown code
      // and the next line would follow it.
      ASSERT_TRUE(byCode.count(code)) << int(code);
      EXPECT_EQ(byCode[code]->Kind, MissionKind) << int(code);
      EXPECT_EQ(byCode[code]->PlayerSide, c.PlayerSide) << int(code);
    }
  }
}

// Every objective can be met: thresholds in the right order and reachable on the hardest
// level, types that exist, goal ports and turn limits that leave time to act.
TEST(ScenarioTable, EveryRowIsPlayable) {
  // The names in UnitTypes tell which types exist, so the table has to be filled before the first
  // call of defined.
  InitUnitTypes();
  auto defined = [](int type) { return type > 0 && type <= 150 && !UnitTypes[type].Name.empty(); };
  for (const ScenarioRecord& r : ShippedRows()) {
    const int n = r.Number;
    if (r.Kind == CampaignKind) continue;
    const MissionObjective& o = r.Objectives[1];
    const u8 major = o.Thresholds[1], victory = o.Thresholds[2], minor = o.Thresholds[3];
    EXPECT_NE(r.EnemySide, 0) << n;
    EXPECT_NE(r.EnemySide, r.PlayerSide) << n;
    EXPECT_GE(r.TextureRow, 1) << n;
    EXPECT_NE(r.MapNumber, 0) << n;
    // Thresholds run in opposite directions by kind. CORAL SEA, kind 3, has 14, 18 and 24 as last
    // turns, so a faster win grades higher; PEARL HARBOR, kind 2, has 5, 4 and 3, so more is
    // better.
    switch (o.Kind) {
      case 1: case 3: case 5:  // last turns of each grade, later is easier
        EXPECT_LE(major, victory) << n;
        EXPECT_LT(victory, minor) << n;
        EXPECT_GE(major, 3) << n;  // ADMIRAL takes one turn off
        break;
      case 2: case 4:  // counts of ports held or ships delivered, more is better
        EXPECT_GT(major, victory) << n;
        EXPECT_GT(victory, minor) << n;
        EXPECT_GE(minor, 1) << n;
        EXPECT_GE(o.TurnLimit, 10) << n;
        break;
      default:
        ADD_FAILURE() << "row " << n << " has objective kind " << int(o.Kind);
    }
    if (o.Kind == 3) {
      EXPECT_TRUE(defined(o.UnitType)) << n;
      EXPECT_GE(o.Count, 1) << n;
    }
    if (o.Kind == 4) {
      EXPECT_TRUE(defined(o.UnitType)) << n;
      // The briefing names the goal port from the port-name table, whatever the map holds.
      CurrentScenario.TextureRow = r.TextureRow;
      // The call is given the port number alone, which is why the texture row goes into the global
      // CurrentScenario first.
      EXPECT_FALSE(PortNameFromTable(o.Port).empty()) << n;
    }
    for (u8 t : {r.SpecialShipType1, r.SpecialShipType2}) {
      if (t != 0) {
        // Values above 100 carry a type plus 100: the 166 and 156 of row 24 mean types 66 and 56.
        EXPECT_TRUE(defined(t > 100 ? t - 100 : t)) << n;
      }
    }
    // A special ship has both a type and a name or neither, hence the comparison of two
    // conditions.
    EXPECT_EQ(r.SpecialShipType1 == 0, r.SpecialShipName1.empty()) << n;
    EXPECT_EQ(r.SpecialShipType2 == 0, r.SpecialShipName2.empty()) << n;
    for (long i = 1; i <= 6; ++i)
      if (r.FixedPlacements[i].X != 0) {
        EXPECT_TRUE(defined(r.FixedPlacements[i].Type)) << n;
      }
  }
  // Clears the global, so the texture row of the last convoy does not leak into later tests.
  CurrentScenario = ScenarioRecord{};
}

TEST(ScenarioTable, AgreesWithTheWatersAndTheMapNeeds) {
  const std::vector<ScenarioRecord> rows = ShippedRows();
  const auto waters = ReadTsv("scenario_waters.tsv");
  // The lists cover the 66 rows that have a map, that is all 68 but the two campaigns.
  EXPECT_EQ(waters.size(), 66u);
  for (const auto& w : waters) {
    const ScenarioRecord& r = rows.at(std::stoul(w.at(0)) - 1);
    EXPECT_EQ(r.Code, std::stoi(w.at(1))) << w[0];
    EXPECT_EQ(r.MapNumber, std::stoi(w.at(2))) << w[0];
    EXPECT_EQ(r.TextureRow, std::stoi(w.at(3))) << w[0];
  }
  // One map, one texture row, whichever row plays on it.
  std::map<u16, u8> textureOfMap;
  for (const ScenarioRecord& r : rows) {
    if (r.MapNumber == 0) continue;
    // emplace leaves an existing entry alone, so the first row on a map sets the texture row and
    // later rows are compared with it.
    auto [it, fresh] = textureOfMap.emplace(r.MapNumber, r.TextureRow);
    EXPECT_EQ(it->second, r.TextureRow) << "map " << r.MapNumber;
  }

  const auto needs = ReadTsv("scenario_needs.tsv");
  EXPECT_EQ(needs.size(), 66u);
  const std::regex thresholds(R"((\d+)/(\d+)/(\d+))");
  for (const auto& need : needs) {
    // Stops before the cells are indexed, as need[10] on a short row would read past the vector.
    ASSERT_EQ(need.size(), 13u) << need.at(0);
    const ScenarioRecord& r = rows.at(std::stoul(need[0]) - 1);
    const MissionObjective& o = r.Objectives[1];
    EXPECT_EQ(r.Code, std::stoi(need[1])) << need[0];
    EXPECT_EQ(need[2], r.Kind == MissionKind ? "mission" : "death match") << need[0];
    EXPECT_EQ(r.MapNumber, std::stoi(need[3])) << need[0];
    EXPECT_EQ(r.PlayerSide, std::stoi(need[4])) << need[0];
    EXPECT_EQ(r.EnemySide, std::stoi(need[5])) << need[0];
    // stoi stops at the first character that is not part of the number, so the cell may start with
    // the kind and go on with the thresholds that the pattern picks out below.
    EXPECT_EQ(o.Kind, std::stoi(need[6])) << need[0];
    std::smatch m;
    ASSERT_TRUE(std::regex_search(need[6], m, thresholds)) << need[6];
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(o.Thresholds[i], std::stoi(m[i])) << need[0];
    EXPECT_EQ(need[9], o.Kind == 4 ? std::to_string(o.Port) : "-") << need[0];
    if (o.Kind == 4) {
      EXPECT_NE(need[7].find("port " + std::to_string(o.Port)), std::string::npos) << need[0];
    }
    // The fixed placements' bows and sterns are the cells the map keeps as sea.
    std::string cells;
    for (long i = 1; i <= 6; ++i) {
      const FixedPlacement& f = r.FixedPlacements[i];
      if (f.X == 0) continue;
      auto add = [&](int x, int y) { cells += (cells.empty() ? "" : " ") + std::to_string(x) + "," + std::to_string(y); };
      add(f.X, f.Y);
      // Types 50 to 79 take a second cell, chosen by the heading: 0 adds (-1, 0), 2 adds (0, -1),
      // 4 adds (1, 0) and 6 adds (0, 1). In row 1 with heading 4, the type 53 at 17,16 also takes
      // 18,16, while the type 48 at 26,33 takes that cell alone.
      if (f.Type >= 50 && f.Type <= 79) {
        static constexpr int dx[] = {-1, 0, 0, 0, 1, 0, 0, 0}, dy[] = {0, 0, -1, 0, 0, 0, 1, 0};
        add(f.X + dx[r.FixedHeading], f.Y + dy[r.FixedHeading]);
      }
    }
    // Both sides become sets, so the order of the cells does not matter; a "-" in the list counts
    // as no cells.
    std::set<std::string> listed, placed;
    std::stringstream a(need[10] == "-" ? "" : need[10]), b(cells);
    for (std::string c; a >> c;) listed.insert(c);
    for (std::string c; b >> c;) placed.insert(c);
    EXPECT_EQ(listed, placed) << "row " << need[0];
  }
}

TEST(ScenarioFile, BadFilesAreRefusedWithTheirName) {
  const std::string dir = TempFolder("bad");
  const Bytes good = ReadBytes(std::string(MAREVIA_GAME_DIR) + "/BAZE/SCEN/SCENARIO.FLS");
  ASSERT_EQ(good.size(), 68u * 168u);
  struct Case { const char* name; Bytes bytes; const char* reason; };
  // Works on a copy, so each case differs from the good file in one byte. Record k starts at 168 x
  // (k - 1), which makes offset 168 x 5 the low byte of record 6's number.
  auto patched = [&](std::size_t at, u8 value) {
    Bytes b = good;
    b.at(at) = value;
    return b;
  };
  const Case cases[] = {
      {"short", Bytes(good.begin(), good.begin() + 167), "not a whole number of 168-byte records"},
      {"cut", Bytes(good.begin(), good.end() - 1), "not a whole number"},
      {"empty", Bytes{}, "holds no scenario"},
      {"number", patched(168 * 5, 9), "record 6: carries number 9, not its position 6"},
      {"name", patched(168 * 2 + 0x04, 26), "above its capacity 25"},
      {"shipname", patched(168 * 2 + 0x70, 16), "above its capacity 15"},
      {"kind", patched(168 * 9 + 0x03, 4), "record 10: unknown kind 4"},
      {"goal", patched(168 * 9 + 0x5A, 7), "record 10: objective 1 has unknown kind 7"},
      {"side", patched(168 + 0x29, 5), "record 2: unknown player side 5"},
      {"texture", patched(0x4A, 18), "record 1: texture row 18"},
      {"placement", patched(0x95, 101), "record 1: fixed placement 1 lies off the map"},
      {"objective type", patched(168 * 2 + 0x5A + 5, 200), "record 3: objective 1 names unit type 200, outside 0..150"},
      {"second objective type", patched(0x65 + 5, 151), "record 1: objective 2 names unit type 151"},
      {"more than a byte can choose", Bytes(256 * 168, 0), "such a file holds at most 42840"},
  };
  for (const Case& c : cases) {
    const std::string path = dir + "/" + c.name + ".FLS";
    WriteBytes(path, c.bytes);
    // The message has to name both the file and the reason. ADD_FAILURE lets the loop go on to the
    // other cases, and an exception of another type is not caught and fails the test.
    try {
      ReadScenarioFile(path);
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const DataFileError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(path), std::string::npos) << what;
      EXPECT_NE(what.find(c.reason), std::string::npos) << c.name << ": " << what;
    }
  }
  EXPECT_THROW(ReadScenarioFile(dir + "/missing.FLS"), DataFileError);
  // A file with more rows than the table reads to its end.
  Bytes longer = good;
  Bytes extra(good.begin(), good.begin() + 168);
  // A record's number must equal its position, so the copy of record 1 becomes 69. One byte is
  // enough, because the high byte of number 1 is already zero.
  extra[0] = 69;
  longer.insert(longer.end(), extra.begin(), extra.end());
  WriteBytes(dir + "/longer.FLS", longer);
  EXPECT_EQ(ReadScenarioFile(dir + "/longer.FLS").size(), 69u);
}

// Runs the builder with GFINALE at 1, where it must neither write nor give notice, then at 0,
// where it must do both. The changed globals are put back at the end, since other tests use them
// too.
TEST(MakeScenarioDatabase, WritesOnlyInTheDevelopmentBuild) {
  const std::string saved = GameFolder;
  const u8 savedFinal = GFINALE;
  // Being static, the string can be used by the lambda without a capture, and it outlives the call
  // that sets it.
  static std::string notice;
  ShowScenarioBuilderNotice = [](const char* text) { notice = text; };

  GameFolder = TempFolder("release");
  std::filesystem::create_directories(GameFolder + "/BAZE/SCEN");
  GFINALE = 1;
  InitScenarioDatabase();
  EXPECT_FALSE(std::filesystem::exists(GameFolder + "/BAZE/SCEN/SCENARIO.FLS"));
  EXPECT_TRUE(notice.empty());

  GameFolder = TempFolder("development");
  std::filesystem::create_directories(GameFolder + "/BAZE/SCEN");
  WriteBytes(GameFolder + "/BAZE/SCEN/SCENARIO.FLS", Bytes(500, 7));  // replaced, not appended to
  GFINALE = 0;
  InitScenarioDatabase();
  EXPECT_EQ(notice, "PRAVI SCENARIO BAZU,GFINALE=FALSE");
  // An appended table would leave 500 + 11424 bytes; exactly 11424 shows that the old contents are
  // gone.
  EXPECT_EQ(std::filesystem::file_size(GameFolder + "/BAZE/SCEN/SCENARIO.FLS"), 68u * 168u);

  // Here BAZE/SCEN is not created, so there is no place to write to and the builder has to throw.
  GameFolder = TempFolder("nofolder");
  EXPECT_THROW(MakeScenarioDatabase(), DataFileError);

  ShowScenarioBuilderNotice = nullptr;
  GFINALE = savedFinal;
  GameFolder = saved;
}
