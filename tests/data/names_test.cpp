// The four ship-name files as the naming routine reads them: a class section is found by
// the first line whose 4-character key field holds the class key, and its four name lines
// give 10, 15 or 20 names in 16-character fields.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/paths.h"
#include "state/forces.h"
#include "state/gamestate.h"
#include "state/scenario.h"
#include "state/setup.h"
#include "state/setupnotes.h"
#include "state/units.h"
#include "state/unittypes.h"

namespace {

const char* const kNameFiles[] = {"F30_NUSA.TXT", "F30_NGER.TXT", "F30_NBRI.TXT", "F30_NJAP.TXT"};

// The class sections every list holds, one per kind of ship or squadron.
const int kClassKeys[] = {2,  3,  6,  10, 13, 16, 20, 23, 26, 30, 40, 43, 46,
                          50, 53, 56, 63, 66, 70, 73, 76, 80, 83, 86, 93};

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The key field of a line: its first four characters, an integer with blanks around it.
std::optional<int> KeyField(const std::string& line) {
  std::string field = line.substr(0, 4);
  const auto first = field.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  field = field.substr(first, field.find_last_not_of(' ') - first + 1);
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct Section {
  std::vector<std::string> names;  // the 16-character fields that count
};

// Finds the section of a class key as the naming routine does; fails the test when the
// file would make that routine read past its end.
std::optional<Section> FindSection(const std::vector<std::string>& lines, int key) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (KeyField(lines[i]) != key) continue;
    if (i + 4 >= lines.size()) return std::nullopt;
    Section section;
    for (int k = 1; k <= 4; ++k) {
      const std::string& line = lines[i + k];
      const bool counts = k <= 2 || KeyField(line) == key;
      if (!counts) break;  // the fourth line counts only after the third
      for (int f = 0; f < 5; ++f) {
        std::string field = line.size() > 4u + 16 * f ? line.substr(4 + 16 * f, 16) : "";
        field.resize(16, ' ');
        section.names.push_back(field);
      }
    }
    return section;
  }
  return std::nullopt;
}

}  // namespace

TEST(NameFiles, EveryLineStartsWithAnIntegerKeyField) {
  for (const char* file : kNameFiles) {
    const auto lines = ReadLines(std::string(MAREVIA_SOURCE_DIR) + "/data/BAZE/IME/" + file);
    ASSERT_FALSE(lines.empty()) << file;
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_TRUE(KeyField(lines[i]).has_value()) << file << " line " << i + 1 << ": " << lines[i];
  }
}

TEST(NameFiles, EveryClassSectionHoldsTenFifteenOrTwentyFieldsOfDistinctNames) {
  for (const char* file : kNameFiles) {
    const auto lines = ReadLines(std::string(MAREVIA_SOURCE_DIR) + "/data/BAZE/IME/" + file);
    for (int key : kClassKeys) {
      const auto section = FindSection(lines, key);
      ASSERT_TRUE(section.has_value()) << file << " has no section " << key;
      const std::size_t n = section->names.size();
      EXPECT_TRUE(n == 10 || n == 15 || n == 20) << file << " section " << key << ": " << n;
      std::set<std::string> seen;
      bool blankSeen = false;
      for (const std::string& field : section->names) {
        const std::string name = Trimmed(field);
        // A navy with fewer ships of a class than the fields leaves the last ones blank.
        if (name.empty()) {
          blankSeen = true;
          continue;
        }
        EXPECT_FALSE(blankSeen) << file << " section " << key << ": " << name << " stands after a blank field";
        // Units keep 15 characters of the field: the 16th must be the blank between names.
        EXPECT_EQ(field[15], ' ') << file << " section " << key << ": " << field;
        EXPECT_EQ(field.front(), name.front()) << file << " section " << key << ": '" << field << "'";
        EXPECT_TRUE(seen.insert(name).second) << file << " section " << key << " repeats " << name;
      }
    }
  }
}

// Every ship name stands in the record of the navy's ships kept beside the data, under the
// same section, as a ship commissioned by 1945 that was still in service in 1939 or later.
// The squadron sections (80, 83, 86) name air units, not ships, and are not in the record.
TEST(NameFiles, EveryShipNameServedInItsNavyBetween1939And1945) {
  const char* const sides[] = {"USA", "GER", "BRI", "JAP"};
  std::set<std::string> record;  // side, section and name of every listed ship
  std::ifstream in(std::string(MAREVIA_SOURCE_DIR) + "/tools/shared/navy_ships.tsv");
  ASSERT_TRUE(in);
  std::string line;
  std::getline(in, line);  // the column names
  int rows = 0;
  while (std::getline(in, line)) {
    std::vector<std::string> columns;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      columns.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    ASSERT_EQ(columns.size(), 6u) << line;
    ++rows;
    const int commissioned = std::stoi(columns[4]);
    const std::string& fate = columns[5];
    ASSERT_GE(fate.size(), 4u) << line;
    const int lastYear = std::stoi(fate.substr(fate.size() - 4));
    EXPECT_LE(commissioned, 1945) << line;
    EXPECT_GE(lastYear, 1939) << line;
    EXPECT_LE(commissioned, lastYear) << line;
    EXPECT_TRUE(record.insert(columns[0] + "/" + columns[1] + "/" + columns[2]).second) << "listed twice: " << line;
  }
  EXPECT_GT(rows, 1000);
  for (int s = 0; s < 4; ++s) {
    const auto lines = ReadLines(std::string(MAREVIA_SOURCE_DIR) + "/data/BAZE/IME/" + kNameFiles[s]);
    for (int key : kClassKeys) {
      if (key >= 80 && key <= 89) continue;
      const auto section = FindSection(lines, key);
      ASSERT_TRUE(section.has_value());
      for (const std::string& field : section->names) {
        const std::string name = Trimmed(field);
        if (name.empty()) continue;
        EXPECT_TRUE(record.count(std::string(sides[s]) + "/" + std::to_string(key) + "/" + name))
            << kNameFiles[s] << " section " << key << ": " << name << " is not in the record of ships of 1939-45";
      }
    }
  }
}

// The game's own naming: ten ships of every type of every navy, all at sea at once, get
// different names from the list as long as the list has names; a navy that had fewer ships
// of a class gets the numbered stand-in for the rest.
TEST(NameFiles, TenShipsOfEveryTypeOfEverySideGetTheListsNames) {
  InitUnitTypes();
  for (u8 side = 1; side <= 4; ++side) {
    const auto lines = ReadLines(std::string(MAREVIA_SOURCE_DIR) + "/data/BAZE/IME/" + kNameFiles[side - 1]);
    for (u8 type = 1; type <= 99; ++type) {
      if (UnitTypes[type].Name.empty()) continue;
      const auto section = FindSection(lines, NameClassKey(type));
      ASSERT_TRUE(section.has_value()) << "type " << int(type);
      std::set<std::string> listed;
      for (const std::string& field : section->names)
        if (!Trimmed(field).empty()) listed.insert(Trimmed(field.substr(0, 15)));
      ResetGameState();
      GameFolder = std::string(MAREVIA_SOURCE_DIR) + "/data";
      GameType = 2;
      PlayerSide = side;
      std::set<std::string> names;
      for (u16 k = 1; k <= 10; ++k) {
        const u16 id = PlayerUnitBase + k;
        OBJ[id].Active = 1;
        OBJ[id].TIP = type;
        GenerateUnitName(id);
        const std::string name = Trimmed(OBJ[id].IME.str());
        if (k <= listed.size()) {
          EXPECT_TRUE(listed.count(name)) << "side " << int(side) << " type " << int(type) << ": " << name;
          EXPECT_TRUE(names.insert(name).second) << "side " << int(side) << " type " << int(type) << " repeats " << name;
        } else {
          EXPECT_EQ(name.substr(0, 2), "M-") << "side " << int(side) << " type " << int(type);
        }
      }
    }
  }
  ResetGameState();
}

// A fleet carrier is named from the carrier section, never from the corvettes'.
TEST(NameFiles, AFleetCarrierTakesACarriersName) {
  EXPECT_EQ(NameClassKey(78), 73);
  EXPECT_EQ(NameClassKey(74), 73);
  EXPECT_EQ(NameClassKey(20), 20);
}

// A side whose name list is missing or cannot be read gets numbered names, and the set-up
// says so once, naming the file, however many units it names.
TEST(NameFiles, AListThatCannotBeReadIsToldOnceAtTheSetUp) {
  namespace fs = std::filesystem;
  const fs::path game = MAREVIA_GAME_DIR;
  const fs::path folder = fs::temp_directory_path() / ("marevia-names-" + std::to_string(getpid()));
  // What the test changes comes back however it ends.
  struct Restore {
    std::string folder = GameFolder;
    fs::path temp;
    ~Restore() {
      InstallClock(nullptr);
      ResetGameState();
      ClearSetUpNotes();
      GameFolder = folder;
      fs::remove_all(temp);
    }
  } restore{GameFolder, folder};
  GameFolder = game.string();
  InitUnitTypes();
  const std::vector<ScenarioRecord> rows = ReadScenarioFile(ScenarioFilePath());
  const auto row = std::find_if(rows.begin(), rows.end(), [](const ScenarioRecord& r) { return r.Kind == MissionKind; });
  ASSERT_NE(row, rows.end());
  FakeClock clock(5000, 1);
  InstallClock(&clock);
  for (const bool folderInItsPlace : {false, true}) {
    SCOPED_TRACE(folderInItsPlace ? "a folder in its place" : "missing");
    // The built game folder, but for the player's name list.
    fs::remove_all(folder);
    fs::create_directories(folder / "BAZE" / "IME");
    for (const auto& entry : fs::directory_iterator(game))
      if (entry.path().filename() != "BAZE") fs::create_symlink(entry.path(), folder / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(game / "BAZE"))
      if (entry.path().filename() != "IME") fs::create_symlink(entry.path(), folder / "BAZE" / entry.path().filename());
    const std::string list = kNameFiles[row->PlayerSide - 1];
    for (const char* file : kNameFiles)
      if (file != list) fs::create_symlink(game / "BAZE" / "IME" / file, folder / "BAZE" / "IME" / file);
    if (folderInItsPlace) fs::create_directory(folder / "BAZE" / "IME" / list);
    GameFolder = folder.string();

    ResetGameState();
    GameType = row->Kind;
    Difficulty = 2;
    LoadScenarioDetails(static_cast<u8>(row->Number));
    PlayerSide = CurrentScenario.PlayerSide;
    EnemySide = CurrentScenario.EnemySide;
    MapNumber = CurrentScenario.MapNumber;
    SetUpMission();
    ASSERT_GT(GNOBROD, 1);
    ASSERT_EQ(SetUpNotes.size(), 1u) << ::testing::PrintToString(SetUpNotes);
    EXPECT_NE(SetUpNotes[0].find(GamePath("\\BAZE\\IME\\" + list) + ": "), std::string::npos) << SetUpNotes[0];
    EXPECT_NE(SetUpNotes[0].find(folderInItsPlace ? "is a folder, not a file" : "No such file or directory"),
              std::string::npos)
        << SetUpNotes[0];
    EXPECT_NE(SetUpNotes[0].find("numbered names"), std::string::npos) << SetUpNotes[0];
    int named = 0;
    for (u16 id = PlayerUnitBase + 1; id <= PlayerUnitBase + GNOBROD; ++id) {
      if (OBJ[id].Active != 1 || OBJ[id].IME.empty()) continue;
      ++named;
      EXPECT_EQ(OBJ[id].IME.view().substr(0, 2), "M-") << id;
    }
    EXPECT_GT(named, 1);
    // The computer's list is there: its ships take their names from it.
    int listed = 0;
    for (u16 id = EnemyUnitBase + 1; id <= EnemyUnitBase + EnemyShipCount; ++id)
      if (OBJ[id].Active == 1 && !OBJ[id].IME.empty() && OBJ[id].IME.view().substr(0, 2) != "M-") ++listed;
    EXPECT_GT(listed, 0);
  }
}
