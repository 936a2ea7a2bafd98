// The four ship-name files as the naming routine reads them: a class section is found by
// the first line whose 4-character key field holds the class key, and its four name lines
// give 10, 15 or 20 names in 16-character fields.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/paths.h"
#include "state/gamestate.h"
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

TEST(NameFiles, EveryClassSectionHoldsTenFifteenOrTwentyDistinctNames) {
  for (const char* file : kNameFiles) {
    const auto lines = ReadLines(std::string(MAREVIA_SOURCE_DIR) + "/data/BAZE/IME/" + file);
    for (int key : kClassKeys) {
      const auto section = FindSection(lines, key);
      ASSERT_TRUE(section.has_value()) << file << " has no section " << key;
      const std::size_t n = section->names.size();
      EXPECT_TRUE(n == 10 || n == 15 || n == 20) << file << " section " << key << ": " << n;
      std::set<std::string> seen;
      for (const std::string& field : section->names) {
        const std::string name = Trimmed(field);
        EXPECT_FALSE(name.empty()) << file << " section " << key << " has a blank name";
        // Units keep 15 characters of the field: the 16th must be the blank between names.
        EXPECT_EQ(field[15], ' ') << file << " section " << key << ": " << field;
        EXPECT_EQ(field.front(), name.front()) << file << " section " << key << ": '" << field << "'";
        EXPECT_TRUE(seen.insert(name).second) << file << " section " << key << " repeats " << name;
      }
    }
  }
}

// The game's own naming: ten ships of every type of every navy, all at sea at once, get ten
// different names from the list, none of them the numbered stand-in.
TEST(NameFiles, TenShipsOfEveryTypeOfEverySideGetRealNames) {
  InitUnitTypes();
  for (u8 side = 1; side <= 4; ++side) {
    for (u8 type = 1; type <= 99; ++type) {
      if (UnitTypes[type].Name.empty()) continue;
      ResetGameState();
      GameFolder = std::string(MAREVIA_SOURCE_DIR) + "/data";
      GameType = 2;
      PlayerSide = side;
      std::set<std::string> names;
      for (u16 id = PlayerUnitBase + 1; id <= PlayerUnitBase + 10; ++id) {
        OBJ[id].Active = 1;
        OBJ[id].TIP = type;
        GenerateUnitName(id);
        const std::string name = Trimmed(OBJ[id].IME.str());
        EXPECT_NE(name.substr(0, 2), "M-") << "side " << int(side) << " type " << int(type);
        EXPECT_TRUE(names.insert(name).second) << "side " << int(side) << " type " << int(type) << " repeats " << name;
      }
    }
  }
  ResetGameState();
}
