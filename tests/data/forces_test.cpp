// The starting forces of TAKT.TXT against the scenario table: every playable scenario has
// both blocks, every block is what the set-up and the opponent can handle, and every
// objective can be reached with the forces given. Where the maps are in the source tree,
// the forces are also checked against their ports.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/paths.h"
#include "core/textreader.h"
#include "state/forces.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/mapfile.h"
#include "state/scenario.h"
#include "state/unittypes.h"
#include "state/zones.h"

namespace {

const std::string kForcesFile = std::string(MAREVIA_SOURCE_DIR) + "/data/BAZE/TAKT.TXT";
constexpr int kHomeAreaCells = 36;  // the 6 x 6 placement block of a home area

// TypeA decides whether a group exists: with TypeA 0, Units() gives 0 whatever the counts hold, so
// stray numbers in such a group must be looked for separately.
struct ForceGroup {
  long TypeA = 0, CountA = 0, TypeB = 0, CountB = 0;
  bool Empty() const { return TypeA == 0; }
  long Units() const { return Empty() ? 0 : CountA + CountB; }
};

// Groups[0] stays blank so that indexes match the group numbers 1 to 20. KeyLine lets the two ways
// of finding a block be compared by where they found it.
struct ForceBlock {
  long Key = 0;
  int KeyLine = 0;
  std::array<ForceGroup, 21> Groups{};  // 1..20
};

// Takes 81 integers from the caller's reader, 1 unused and 20 groups of 4, and leaves it past the
// block. The reader must already stand after the key line; starting one integer off would shift
// types into counts.
std::array<ForceGroup, 21> ReadGroups(TextReader& in) {
  std::array<ForceGroup, 21> groups{};
  in.Int();  // the first integer of a block is not used
  for (int g = 1; g <= 20; ++g) {
    groups[g].TypeA = in.Int();
    groups[g].CountA = in.Int();
    groups[g].TypeB = in.Int();
    groups[g].CountB = in.Int();
  }
  // Drops what follows the 81st integer on its line, so that the next key is looked for on a fresh
  // line.
  in.SkipRestOfLine();
  return groups;
}

// The file as it is laid out: a key line, then 81 integers, block after block. Also the
// lines that hold values, with their first integer: the reader's search takes the first
// integer of every line it passes for a key.
struct ForcesFile {
  // A repeated key overwrites the earlier block here but still adds to BlockCount, which is how a
  // duplicate shows up.
  std::map<long, ForceBlock> Blocks;
  std::vector<std::pair<int, long>> ValueLineStarts;  // line, first integer
  int BlockCount = 0;
};

// Goes by position alone: whatever integer follows a finished block is taken as the next key.
// FindAsTheGameDoes searches by line instead, and the tests compare the two.
ForcesFile ReadLayout(const std::string& path) {
  ForcesFile file;
  TextReader in = TextReader::FromFile(path, ForcesFileLimit);
  while (!in.AtEnd()) {
    ForceBlock block;
    block.KeyLine = in.Line();
    block.Key = in.Int();
    in.SkipRestOfLine();
    // Each line the 81 integers start on opens with a value.
    TextReader probe = in;
    int lastLine = 0;
    for (int i = 0; i < 81; ++i) {
      // The result is not used; the call keeps the same order as for key lines, where AtEnd()
      // comes right before Line().
      probe.AtEnd();
      const int line = probe.Line();
      const long value = probe.Int();
      // One entry per line, not per integer: a block set out as one integer and then twenty lines
      // of four gives 21 entries.
      if (line != lastLine) file.ValueLineStarts.push_back({line, value});
      lastLine = line;
    }
    // The probe was a copy, so this reader still stands at the first of the 81 integers and reads
    // them again as groups.
    block.Groups = ReadGroups(in);
    ++file.BlockCount;
    file.Blocks[block.Key] = block;
  }
  return file;
}

// The block the game's reader finds for a key: it reads the first integer of each line and
// skips the rest until one equals the key; at the end of the file a read gives 0.
std::optional<ForceBlock> FindAsTheGameDoes(const std::string& path, long key) {
  // The file is opened anew for each search, so the search starts at the top and the first match
  // wins, where ReadLayout keeps the last of two equal keys.
  TextReader in = TextReader::FromFile(path, ForcesFileLimit);
  while (!in.AtEnd()) {
    ForceBlock block;
    block.KeyLine = in.Line();
    const long value = in.Int();
    // The skip comes before the comparison because both outcomes need it: a mismatch moves to the
    // next line, and a match must start its groups on the line after the key.
    in.SkipRestOfLine();
    if (value != key) continue;
    block.Key = key;
    block.Groups = ReadGroups(in);
    return block;
  }
  return std::nullopt;
}

// The pointers lead into ScenarioTable itself, so the table must be built before this is called
// and not rebuilt while they are in use. Campaign rows are left out, since they list missions
// rather than being one.
std::vector<const ScenarioRecord*> PlayableRows() {
  std::vector<const ScenarioRecord*> rows;
  for (long k = 1; k <= ScenarioRowsFilled; ++k)
    if (ScenarioTable[k].Kind == DeathMatchKind || ScenarioTable[k].Kind == MissionKind)
      rows.push_back(&ScenarioTable[k]);
  return rows;
}

// A campaign's list ends at its first 0 or after 16 codes. A mission named by several campaigns
// appears once in the set.
std::set<long> CampaignMissionCodes() {
  std::set<long> codes;
  for (long k = 1; k <= ScenarioRowsFilled; ++k)
    if (ScenarioTable[k].Kind == CampaignKind)
      for (long i = 1; i <= 16 && ScenarioTable[k].CampaignCodes[i] != 0; ++i)
        codes.insert(ScenarioTable[k].CampaignCodes[i]);
  return codes;
}

// A selector is a single type, or a span of types: 120 takes 20 to 29 (120 - 100 to 120 - 91), 210
// takes 10 to 49, 30 takes just 30, and 0 takes nothing.
bool SelectorTakes(u8 selector, long type) {
  if (selector == 0) return false;
  if (selector == 210) return type >= 10 && type <= 49;
  if (selector >= 101 && selector <= 200) return type >= selector - 100 && type <= selector - 91;
  return type == selector;
}

// A group the set-up sends to a playable zone.
bool Distributed(const ScenarioRecord& row, const ForceGroup& g) {
  // The first type speaks for the whole group; TypeB plays no part, and one matching selector is
  // enough.
  return !g.Empty() && !IsAircraftType(g.TypeA) &&
         (SelectorTakes(row.AiClassSelector1, g.TypeA) || SelectorTakes(row.AiClassSelector2, g.TypeA));
}

// A group the set-up may send to hold a computer port.
bool CanGarrison(const ScenarioRecord& row, const ForceGroup& g) {
  // Groups already sent to a playable zone are not counted twice. A transporter in either half
  // rules the group out, but the second half matters only when it has units.
  return !g.Empty() && !Distributed(row, g) && !IsSubmarineType(g.TypeA) && !IsAircraftType(g.TypeA) &&
         !IsTransporterType(g.TypeA) && !(g.CountB > 0 && IsTransporterType(g.TypeB));
}

// Both halves count, so a group of 2 and 1 of the same type gives 3.
long CountOf(const ForceBlock& b, long type) {
  long n = 0;
  for (int g = 1; g <= 20; ++g) {
    if (b.Groups[g].Empty()) continue;
    if (b.Groups[g].TypeA == type) n += b.Groups[g].CountA;
    if (b.Groups[g].TypeB == type) n += b.Groups[g].CountB;
  }
  return n;
}

// Adds up units, not groups. The predicate is not called for an empty group or an empty second
// half, because callers use the type as a table index and 0 stands for no type.
template <typename Pred>
long CountWhere(const ForceBlock& b, Pred pred) {
  long n = 0;
  for (int g = 1; g <= 20; ++g) {
    if (b.Groups[g].Empty()) continue;
    if (pred(b.Groups[g].TypeA)) n += b.Groups[g].CountA;
    if (b.Groups[g].CountB > 0 && pred(b.Groups[g].TypeB)) n += b.Groups[g].CountB;
  }
  return n;
}

// One suitable unit anywhere in the hunter's block is enough. Targets that are neither submarines
// nor aircraft need no special detector, so they pass even against an empty block.
bool CanSee(const ForceBlock& hunter, long target) {
  if (IsSubmarineType(target)) return CountWhere(hunter, [](long t) { return SonarTypes[t]; }) > 0;
  if (IsAircraftType(target))
    return CountWhere(hunter, [](long t) { return AirDetectionTypes[t] || t == 72 || t == 82; }) > 0;
  return true;
}

// The tables and the parsed file are set up once for the whole suite, and the tests only read
// file_. Anything that changed it would carry over into later tests.
class ForcesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitUnitTypes();
    BuildScenarioTable();
    file_ = ReadLayout(kForcesFile);
  }
  // Uses find() and throws, because operator[] would quietly add a blank block. GoogleTest reports
  // the exception as a failure of the running test.
  const ForceBlock& Block(long key) {
    const auto it = file_.Blocks.find(key);
    if (it == file_.Blocks.end()) throw std::runtime_error("no block " + std::to_string(key));
    return it->second;
  }
  static ForcesFile file_;
};
ForcesFile ForcesTest::file_;

}  // namespace

TEST_F(ForcesTest, EveryPlayableScenarioHasBothBlocksAndTheGameFindsThem) {
  std::set<long> expected;
  for (const ScenarioRecord* row : PlayableRows()) {
    expected.insert(row->Code);
    expected.insert(row->Code + 1);
  }
  // Each scenario takes its code and the next number, so 66 scenarios give 132 distinct keys.
  // Playable codes 10 and 11 would share key 11 and make the set smaller.
  ASSERT_EQ(expected.size(), 132u) << "two scenario codes lie next to each other";
  // Together with the lookup of each expected key below, an exact count means that each one occurs
  // once and no other block is present.
  EXPECT_EQ(file_.BlockCount, 132) << "a key appears twice, or a block belongs to no scenario";
  for (long key : expected) {
    ASSERT_TRUE(file_.Blocks.count(key)) << "no block " << key;
    const auto found = FindAsTheGameDoes(kForcesFile, key);
    ASSERT_TRUE(found.has_value()) << key;
    // Equal line numbers show that the search did not stop early, at a value line or at an earlier
    // block with the same key.
    EXPECT_EQ(found->KeyLine, Block(key).KeyLine) << "key " << key << " is read from the wrong line";
  }
  // What makes the line search safe: no value line opens with a number that is a key.
  for (const auto& [line, first] : file_.ValueLineStarts)
    EXPECT_FALSE(expected.count(first)) << "line " << line << " opens with key " << first;
}

TEST_F(ForcesTest, BlocksHoldOnlyWhatTheSetUpAndTheOpponentHandle) {
  for (const auto& [key, block] : file_.Blocks) {
    SCOPED_TRACE("block " + std::to_string(key) + " (line " + std::to_string(block.KeyLine) + ")");
    long units = 0;
    long homeCells = 0;
    bool emptySeen = false;
    for (int g = 1; g <= 20; ++g) {
      const ForceGroup& grp = block.Groups[g];
      if (grp.Empty()) {
        emptySeen = true;
        EXPECT_EQ(grp.CountA + grp.TypeB + grp.CountB, 0) << "group " << g << " is empty but not blank";
        continue;
      }
      // Groups must be packed from 1 upwards: once a blank one is seen, a filled one after it
      // fails.
      EXPECT_FALSE(emptySeen) << "group " << g << " follows an empty group";
      EXPECT_GE(grp.CountA, 1) << "group " << g;
      // The second half is all or nothing: a type without a count fails, and so does a count
      // without a type.
      EXPECT_EQ(grp.TypeB == 0, grp.CountB == 0) << "group " << g;
      EXPECT_LE(grp.Units(), 4) << "group " << g;
      for (long type : {grp.TypeA, grp.TypeB}) {
        if (type == 0) continue;
        // Stops the test here because the next line indexes UnitTypes with this value.
        ASSERT_TRUE(type >= 1 && type <= 99) << "group " << g << " type " << type;
        EXPECT_FALSE(UnitTypes[type].Name.empty()) << "group " << g << " names undefined type " << type;
      }
      if (grp.CountB > 0) {
        EXPECT_EQ(IsAircraftType(grp.TypeA), IsAircraftType(grp.TypeB)) << "group " << g << " mixes aircraft and ships";
      }
      units += grp.Units();
      // Aircraft take no home cells. A group of 2 long ships and 1 short one takes 2 * 2 + 1 = 5
      // of the 36.
      for (auto [type, count] : {std::pair{grp.TypeA, grp.CountA}, std::pair{grp.TypeB, grp.CountB}})
        if (type != 0 && !IsAircraftType(type)) homeCells += count * (IsTwoCellType(type) ? 2 : 1);
    }
    EXPECT_GE(units, 1);
    EXPECT_LE(units, 100);
    // Every ship starts in its side's home area: one cell each, two for the long ships.
    EXPECT_LE(homeCells, kHomeAreaCells);
  }
}

TEST_F(ForcesTest, EveryObjectiveCanBeReached) {
  const std::set<long> campaign = CampaignMissionCodes();
  for (const ScenarioRecord* row : PlayableRows()) {
    SCOPED_TRACE("scenario " + std::to_string(row->Code) + " " + row->Name.str());
    const ForceBlock& player = Block(row->Code);
    const ForceBlock& computer = Block(row->Code + 1);
    const MissionObjective& goal = row->Objectives[1];
    // Only the first objective is examined, and each kind asks for something different of the
    // player's or the computer's block.
    switch (goal.Kind) {
      case 1:
        EXPECT_GT(CountWhere(player, [](long t) { return t >= 20 && t <= 79; }), 0) << "nothing can take a port";
        break;
      case 2:  // an aircraft for every port to hold
        EXPECT_GE(CountWhere(player, [](long t) { return IsAircraftType(t); }), long{goal.Thresholds[1]});
        break;
      case 3: {
        // In a campaign the computer's first aircraft of a group may be upgraded away.
        long targets = 0;
        for (int g = 1; g <= 20; ++g) {
          const ForceGroup& grp = computer.Groups[g];
          if (grp.Empty()) continue;
          // Assumes the worst: in a campaign mission the whole first half of such a group is left
          // out. With 2 and 1 of type 80, only 1 counts there, against 3 elsewhere.
          const bool upgradable = campaign.count(row->Code) && (grp.TypeA == 80 || grp.TypeA == 83);
          if (grp.TypeA == goal.UnitType && !upgradable) targets += grp.CountA;
          if (grp.TypeB == goal.UnitType) targets += grp.CountB;
        }
        EXPECT_GE(targets, long{goal.Count}) << "too few of type " << int(goal.UnitType);
        EXPECT_TRUE(CanSee(player, goal.UnitType)) << "the player cannot detect type " << int(goal.UnitType);
        break;
      }
      case 4:
        EXPECT_GE(CountOf(player, goal.UnitType), long{goal.Thresholds[1]}) << "too few to escort";
        break;
      case 5:
        // Every type the computer fields must be detectable, so the types are checked one by one;
        // 0 marks an unused half and is skipped.
        for (int g = 1; g <= 20; ++g)
          for (long type : {computer.Groups[g].TypeA, computer.Groups[g].TypeB})
            if (type != 0) {
              EXPECT_TRUE(CanSee(player, type)) << "the player cannot detect type " << type;
            }
        break;
      default:
        ADD_FAILURE() << "objective kind " << int(goal.Kind);
    }

    // Counts placements by type, skipping slots whose X is 0. Two placements of one type therefore
    // need two units of it, not one unit serving both.
    std::map<long, long> fixed;
    for (long k = 1; k <= 6; ++k)
      if (row->FixedPlacements[k].X != 0) ++fixed[row->FixedPlacements[k].Type];
    for (auto [type, n] : fixed) EXPECT_GE(CountOf(player, type), n) << "fixed placement of type " << type;

    for (u8 special : {row->SpecialShipType1, row->SpecialShipType2}) {
      if (special == 0) continue;
      // Values up to 100 name a type in the player's block; above that, 100 is taken off and the
      // computer's block is searched, so 130 means its type 30.
      const long named = special <= 100 ? CountOf(player, special) : CountOf(computer, special - 100);
      EXPECT_GT(named, 0) << "no unit for the special ship of type " << int(special);
    }

    const long subs = CountWhere(player, [](long t) { return IsSubmarineType(t); });
    const long aircraft = CountWhere(player, [](long t) { return IsAircraftType(t); });
    const long carriers = CountWhere(player, [](long t) { return IsCarrierType(t); });
    EXPECT_FALSE(row->Restriction == 2 && subs > 0) << "submarines in a scenario without them";
    EXPECT_FALSE((row->Restriction == 3 || row->Restriction == 4) && aircraft > 0) << "aircraft in a scenario without them";
    EXPECT_FALSE(row->Restriction == 4 && carriers > 0) << "carriers in a scenario without them";

    // With both selectors 0 no group can count as distributed, so the check would fail without
    // this condition.
    if (row->AiClassSelector1 != 0 || row->AiClassSelector2 != 0) {
      bool any = false;
      for (int g = 1; g <= 20; ++g) any = any || Distributed(*row, computer.Groups[g]);
      EXPECT_TRUE(any) << "no computer group sails to the playable zones";
    }
  }
}

// Free land cells within 3 of a port: where aircraft start and port artillery stands.
long FreeLandNear(const PortRecord& port) {
  long cells = 0;
  // The square is 7 by 7 cells, at most 49 with the port's own. For a port at X = 2 the columns -1
  // and 0 fall off the map and are passed over.
  for (i32 x = port.X - 3; x <= port.X + 3; ++x)
    for (i32 y = port.Y - 3; y <= port.Y + 3; ++y) {
      if (x < 1 || y < 1 || x > MapWidth || y > MapHeight) continue;
      // The answer comes back through the global CellInfo, so it must be read before another cell
      // is decoded.
      DecodeCell(x, y);
      if (CellInfo.IsLand == 1) ++cells;
    }
  return cells;
}

TEST_F(ForcesTest, ForcesFitTheirMapsPortsWhereTheMapsAreShipped) {
  const std::string folder = std::string(MAREVIA_SOURCE_DIR) + "/data";
  int checked = 0;
  for (const ScenarioRecord* row : PlayableRows()) {
    GameFolder = folder;
    if (!std::filesystem::exists(MapFilePath(row->MapNumber))) continue;
    SCOPED_TRACE("scenario " + std::to_string(row->Code) + " on map " + std::to_string(row->MapNumber));
    ResetGameState();
    // The objectives go in after the reset, which precedes them so as not to undo them, and are in
    // place by the time the map is loaded.
    Objectives[1] = row->Objectives[1];
    Objectives[2] = row->Objectives[2];
    ClearMap();
    const MapLoadResult loaded = LoadMapFile(row->MapNumber);
    ASSERT_TRUE(loaded.Ok) << loaded.Text();
    ++checked;

    const ForceBlock& player = Block(row->Code);
    const ForceBlock& computer = Block(row->Code + 1);
    for (int side = 1; side <= 2; ++side) {
      const ForceBlock& forces = side == 1 ? player : computer;
      const long aircraft = CountWhere(forces, [](long t) { return IsAircraftType(t); });
      long ports = 0, land = 0;
      // Ports[0] is not a port: its X holds how many there are, and the real ones start at 1.
      for (long p = 1; p <= Ports[0].X; ++p)
        if (Ports[p].Owner == side) {
          ++ports;
          land += FreeLandNear(Ports[p]);
        }
      if (aircraft > 0) {
        EXPECT_GT(ports, 0) << "side " << side << " has aircraft and no port";
        EXPECT_LE(aircraft, land) << "side " << side << ": too little land near its ports";
      }
      // Port artillery shares the limit of 100 with the computer's units. A bonus of 200 gives 200
      // / 100 + 1 = 3 per port, so 4 ports take 12 and leave room for 88 units, aircraft included.
      if (side == 2 && row->EnemyPortBonus > 0) {
        EXPECT_LE(CountWhere(forces, [](long) { return true; }) + ports * (row->EnemyPortBonus / 100 + 1), 100)
            << "computer units and port artillery";
      }
    }

    const u8 kind = row->Objectives[1].Kind;
    if (kind == 1 || kind == 2 || row->ForcePortGarrisons != 0) {
      long served = 0;
      // For objective kinds 1 and 2 only ports of class 1 count; otherwise any class does. The
      // zone number is tested before it is used as an index, and a zone whose X0 is 0 is passed
      // over.
      for (long p = 1; p <= Ports[0].X; ++p)
        if (Ports[p].Owner == 2 && (Ports[p].PortClass == 1 || (kind != 1 && kind != 2)) && Ports[p].Zone != 0 &&
            AiZones[Ports[p].Zone].X0 != 0)
          ++served;
      long garrisons = 0;
      // Groups are counted, not ships, since one group holds one port however many units it has.
      for (int g = 1; g <= 20; ++g) garrisons += CanGarrison(*row, computer.Groups[g]) ? 1 : 0;
      EXPECT_GE(garrisons, served) << "computer ports without a garrison";
    }
  }
  // Clears the last map out of the global state for later tests. It must come before the skip,
  // which leaves the function at once.
  ResetGameState();
  if (checked == 0) GTEST_SKIP() << "no map of the playable scenarios is in data/BAZE/ZEM yet";
}
