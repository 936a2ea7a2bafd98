/*
 * Pins the unit type table and the tables around it: detection sets, fire patterns and spiral
 * offsets. Expected values are written out in full, so a change to the game's numbers has to be
 * made here as well. The tables are global and filled once for all tests; the one test that alters
 * a row has it restored by a second call of InitUnitTypes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "state/unittypes.h"

// SetUpTestSuite runs once before the first test of the suite. A test added here has to leave the
// tables as it found them, because nothing rebuilds them between tests.
class UnitTypesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitUnitTypes();
    BuildFirePatterns();
  }
};

TEST_F(UnitTypesTest, DefinedTypesAndOnlyThose) {
  const std::set<int> defined = {2,  3,  6,  10, 13, 16, 18, 20, 23, 26, 30, 40, 43, 46, 48, 50,
                                 51, 52, 53, 54, 56, 58, 60, 63, 66, 68, 70, 71, 72, 73, 74, 76,
                                 78, 80, 81, 82, 83, 84, 86, 87, 88, 90, 93, 96, 100, 103, 106};
  // A set drops repeated ids, so the count catches a number typed twice in the list above.
  ASSERT_EQ(defined.size(), 47u);
  // Walks all ids from 0 to 150, so a type that appears under an unlisted number fails too. An
  // empty name is the sign of an undefined type, and its numbers must then be zero.
  for (int id = 0; id <= 150; ++id) {
    const UnitType& t = UnitTypes[id];
    if (defined.count(id)) {
      EXPECT_FALSE(t.Name.empty()) << id;
      EXPECT_LE(t.Speed, 7) << id;
    } else {
      EXPECT_TRUE(t.Name.empty()) << id;
      EXPECT_EQ(t.Speed + t.Range + t.Armor + t.Fire + t.Price, 0) << id;
    }
  }
}

// Compares each defined type with a literal row. Names are matched letter by letter, so their
// spelling here has to follow the table. Abbreviations are not unique, as BH stands for both 66
// and 87, and cannot serve as keys.
TEST_F(UnitTypesTest, RowsAsListed) {
  struct Row { int id; const char* name; const char* abbrev; int speed, range, armor, fire, price, overlay, picture, mark; float circle; };
  // Every row of the table, as the game lists them.
  const Row rows[] = {
      {2, "Light Transporter", "TL", 3, 0, 3, 0, 25, 0, 29, 23, 0},
      {3, "Transporter", "TR", 3, 0, 4, 0, 25, 0, 29, 22, 0},
      {6, "Heavy Transporter", "TH", 2, 0, 5, 0, 25, 0, 29, 21, 0},
      {10, "Light Submarine", "SL", 3, 1, 3, 2, 50, 0, 28, 14, 1.0f},
      {13, "Submarine", "SU", 2, 1, 4, 3, 55, 0, 11, 13, 1.0f},
      {16, "Heavy Submarine", "SH", 2, 1, 5, 3, 60, 0, 11, 12, 1.0f},
      {18, "Fleet Submarine", "SF", 3, 1, 5, 3, 70, 0, 37, 17, 1.0f},
      {20, "Corvette", "CO", 2, 0, 3, 2, 30, 0, 10, 16, 0.6f},
      {23, "Patrol Boat", "PB", 2, 0, 3, 1, 20, 0, 30, 32, 0.6f},
      {26, "Torpedo Boat", "TB", 3, 0, 3, 2, 25, 0, 30, 29, 0.6f},
      {30, "Frigate", "FR", 2, 0, 4, 2, 35, 0, 10, 15, 0.6f},
      {40, "Light Destroyer", "DL", 4, 1, 4, 2, 45, 0, 4, 11, 1.0f},
      {43, "Destroyer", "DE", 3, 1, 5, 2, 50, 0, 4, 10, 1.0f},
      {46, "Heavy Destroyer", "DH", 3, 1, 6, 3, 55, 0, 4, 9, 1.0f},
      {48, "Fleet Destroyer", "DF", 4, 1, 5, 3, 62, 0, 34, 36, 1.0f},
      {50, "Light Cruiser", "CL", 4, 2, 6, 2, 75, 2, 16, 8, 1.6f},
      {51, "Escort Cruiser", "CE", 2, 2, 5, 2, 55, 2, 21, 27, 1.6f},
      {52, "AntiSub Cruiser", "CA", 3, 2, 6, 2, 65, 2, 21, 28, 1.6f},
      {53, "Cruiser", "CR", 3, 2, 7, 3, 80, 2, 14, 7, 1.6f},
      {54, "Hvy AntiSub Cruiser", "CS", 3, 2, 7, 3, 85, 2, 21, 42, 1.6f},
      {56, "Heavy Cruiser", "CH", 3, 2, 8, 4, 90, 2, 5, 6, 1.6f},
      {58, "Fleet Cruiser", "CF", 4, 2, 6, 5, 100, 2, 5, 37, 1.6f},
      {60, "BattleCruiser", "BC", 4, 3, 8, 3, 105, 1, 12, 5, 2.0f},
      {63, "Battleship", "BB", 3, 3, 10, 4, 105, 1, 2, 4, 2.0f},
      {66, "Heavy Battleship", "BH", 3, 3, 10, 5, 120, 1, 23, 3, 2.0f},
      {68, "Fleet Battleship", "BF", 4, 3, 9, 5, 135, 1, 38, 38, 2.0f},
      {70, "Light Air. Carrier", "AL", 4, 5, 6, 2, 125, 3, 26, 2, 3.0f},
      {71, "Escort Air.Carrier", "AE", 2, 5, 5, 2, 95, 3, 31, 25, 3.0f},
      {72, "AntiSub Air.Carrier", "AA", 3, 5, 6, 2, 118, 3, 31, 26, 3.0f},
      {73, "Air. Carrier", "AC", 3, 5, 8, 3, 140, 3, 18, 1, 3.0f},
      {74, "Fast Air. Carrier", "AV", 5, 5, 6, 2, 130, 3, 26, 43, 3.0f},
      {76, "Heavy Air.Carrier", "AH", 3, 5, 8, 4, 150, 0, 0, 0, 3.0f},
      {78, "Fleet Air.Carrier", "AF", 3, 5, 7, 5, 165, 0, 0, 24, 3.0f},
      {80, "Figher", "FT", 5, 1, 5, 2, 75, 0, 7, 20, 1.0f},
      {81, "Long Range Figher", "FL", 7, 1, 5, 2, 82, 0, 35, 40, 1.0f},
      {82, "AntiSub Naval", "NA", 5, 1, 5, 2, 80, 0, 9, 31, 1.0f},
      {83, "Naval", "NV", 6, 1, 6, 3, 85, 0, 9, 19, 1.0f},
      {84, "Long Range Naval", "NL", 7, 1, 6, 3, 90, 0, 36, 39, 1.0f},
      {86, "Bomber", "BO", 7, 2, 8, 3, 95, 0, 20, 18, 1.6f},
      {87, "Heavy Bomber", "BH", 7, 2, 7, 4, 105, 0, 40, 41, 1.6f},
      {88, "Strategic Bomber", "BS", 7, 3, 8, 4, 113, 0, 8, 30, 2.0f},
      {90, "Light Auxiliary", "XL", 4, 0, 4, 0, 70, 0, 33, 35, 0},
      {93, "Auxiliary ship", "XS", 3, 0, 6, 0, 90, 0, 33, 34, 0},
      {96, "Heavy Auxiliary", "XH", 3, 0, 8, 0, 110, 0, 33, 33, 0},
      {100, "Light Port Artillery", "PL", 0, 3, 3, 2, 25, 0, 25, 0, 2.0f},
      {103, "Port Artillery", "PA", 0, 4, 4, 3, 30, 0, 25, 0, 2.0f},
      {106, "Heavy Port Artillery", "PH", 0, 5, 5, 3, 35, 0, 25, 0, 2.0f},
  };
  ASSERT_EQ(std::size(rows), 47u);
  for (const Row& r : rows) {
    const UnitType& t = UnitTypes[r.id];
    EXPECT_EQ(t.Name.view(), r.name) << r.id;
    EXPECT_EQ(t.Abbrev.view(), r.abbrev) << r.id;
    EXPECT_EQ(t.Speed, r.speed) << r.id;
    EXPECT_EQ(t.Range, r.range) << r.id;
    EXPECT_EQ(t.Armor, r.armor) << r.id;
    EXPECT_EQ(t.Fire, r.fire) << r.id;
    EXPECT_EQ(t.Price, r.price) << r.id;
    EXPECT_EQ(t.OverlaySet, r.overlay) << r.id;
    EXPECT_EQ(t.PictureRow, r.picture) << r.id;
    EXPECT_EQ(t.MarkIndex, r.mark) << r.id;
    EXPECT_FLOAT_EQ(t.RangeCircle, r.circle) << r.id;
  }
  // Port artillery cannot move, and the next loop holds transports and auxiliaries to no fire and
  // no range circle.
  for (int id : {100, 103, 106}) EXPECT_EQ(UnitTypes[id].Speed, 0);
  for (int id : {2, 3, 6, 90, 93, 96}) {
    EXPECT_EQ(UnitTypes[id].Fire, 0);
    EXPECT_EQ(UnitTypes[id].RangeCircle, 0);
  }
  // a second call changes nothing
  UnitTypes[80].Speed = 99;
  InitUnitTypes();
  EXPECT_EQ(UnitTypes[80].Speed, 5);
}

TEST_F(UnitTypesTest, DetectionSets) {
  std::set<int> sonar, air;
  // Goes through all 256 bits and not just the defined types, so a stray bit at an unused number
  // shows up as well. The sets do not follow from the kind of unit alone: 82 has sonar but no air
  // detection, and 84 has neither.
  for (int i = 0; i < 256; ++i) {
    if (SonarTypes.test(i)) sonar.insert(i);
    if (AirDetectionTypes.test(i)) air.insert(i);
  }
  EXPECT_EQ(sonar, (std::set<int>{20, 30, 40, 43, 46, 48, 52, 54, 72, 82}));
  EXPECT_EQ(air, (std::set<int>{70, 71, 73, 74, 76, 78, 80, 81, 83, 86, 87, 88}));
}

// Checks each mask cell by cell against a drawing, for ranges 0 to 5 and offsets from -3 to 3. In
// the drawings the row is dy + 3 and the column dx + 3, so (0, 0) is the middle character of the
// middle row.
TEST_F(UnitTypesTest, FirePatternsFollowTheirRules) {
  // Mask 5 is abs(dx) + abs(dy) <= 4 inside 7 x 7: 37 cells, as its drawing shows.
  const int expected[6] = {5, 9, 13, 21, 25, 37};
  const char* rows[6][7] = {
      {".......", ".......", "...#...", "..###..", "...#...", ".......", "......."},
      {".......", ".......", "..###..", "..###..", "..###..", ".......", "......."},
      {".......", "...#...", "..###..", ".#####.", "..###..", "...#...", "......."},
      {".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."},
      {".......", ".#####.", ".#####.", ".#####.", ".#####.", ".#####.", "......."},
      {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."},
  };
  for (int r = 0; r <= 5; ++r) {
    int count = 0;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        const u8 cell = FirePatterns(r, dx, dy);
        count += cell;
        EXPECT_EQ(cell, rows[r][dy + 3][dx + 3] == '#' ? 1 : 0) << r << " " << dx << "," << dy;
        // Swapping dx and dy must give the same cell, which ties each mask to its mirror image
        // across the diagonal.
        EXPECT_EQ(cell, FirePatterns(r, dy, dx));
      }
    // Counts the cells separately, so a slip in a drawing is noticed when the total disagrees.
    EXPECT_EQ(count, expected[r]) << "mask " << r;
  }
}

TEST_F(UnitTypesTest, SpiralRings) {
  EXPECT_EQ(SpiralOffsets[1].dx, 0);
  EXPECT_EQ(SpiralOffsets[2].dy, -1);
  std::set<std::pair<int, int>> seen;
  for (long i = 1; i <= 37; ++i) {
    const Offset o = SpiralOffsets[i];
    // The ring is the larger of the two distances, so the diagonal (-1, -1) belongs to ring 1 like
    // (0, -1). Entries 2 to 9 fill ring 1 and 10 to 25 fill ring 2. Ring 3 has 24 cells, but only
    // the 12 within one step of an axis are listed, which makes the 37 cells the same ones that
    // mask 5 covers.
    const int ring = std::max(std::abs(o.dx), std::abs(o.dy));
    const int expectedRing = i == 1 ? 0 : i <= 9 ? 1 : i <= 25 ? 2 : 3;
    EXPECT_EQ(ring, expectedRing) << i;
    seen.insert({o.dx, o.dy});
  }
  // No offset occurs twice, or the set would be smaller than the list.
  EXPECT_EQ(seen.size(), 37u);
  EXPECT_EQ(SpiralOffsets[14].dx, -1);  // west of the northern middle of ring 2
  EXPECT_EQ(SpiralOffsets[14].dy, -2);
  EXPECT_EQ(SpiralOffsets[37].dx, -3);
  EXPECT_EQ(SpiralOffsets[37].dy, 1);

  // The order within each ring decides which approach cell the opponent takes.
  const std::pair<int, int> order[37] = {
      {0, 0},                                                    // centre
      {0, -1}, {1, 0}, {0, 1}, {-1, 0},                          // ring 1, north then clockwise
      {-1, -1}, {1, -1}, {1, 1}, {-1, 1},                        // ring 1 diagonals
      {0, -2}, {2, 0}, {0, 2}, {-2, 0},                          // ring 2 middles
      {-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1},
      {-2, -2}, {2, -2}, {2, 2}, {-2, 2},                        // ring 2 corners
      {-1, -3}, {0, -3}, {1, -3}, {3, -1}, {3, 0}, {3, 1},      // ring 3 north, east
      {-1, 3}, {0, 3}, {1, 3}, {-3, -1}, {-3, 0}, {-3, 1},      // ring 3 south, west
  };
  // SpiralOffsets counts from 1 and the literal list from 0, hence the i - 1.
  for (long i = 1; i <= 37; ++i)
    EXPECT_EQ(std::make_pair(int(SpiralOffsets[i].dx), int(SpiralOffsets[i].dy)), order[i - 1]) << i;
}

TEST_F(UnitTypesTest, FirePatternIndexOutsideItsRangeNamesTheTable) {
  // Each case leaves the allowed range by one step: dx 4 and dy -4 are just past 3, and ranges 6
  // and -1 lie on either side of 0 to 5. A checked index matters here because a bad one could
  // otherwise land on a neighbouring cell and return a plausible value.
  for (auto [range, dx, dy] : {std::tuple{0, 4, 0}, std::tuple{5, 0, -4}, std::tuple{6, 0, 0},
                               std::tuple{-1, 0, 0}}) {
    try {
      (void)FirePatterns(range, dx, dy);
      ADD_FAILURE() << "no error for " << range << " " << dx << "," << dy;
    } catch (const TableIndexError& e) {
      // The message has to name the table, so that an error seen in the game can be traced to the
      // lookup that caused it.
      EXPECT_NE(std::string(e.what()).find("FirePatterns"), std::string::npos) << e.what();
    }
  }
}
