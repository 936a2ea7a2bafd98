#include <gtest/gtest.h>

#include <set>

#include "state/unittypes.h"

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
  ASSERT_EQ(defined.size(), 47u);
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

TEST_F(UnitTypesTest, RowsAsListed) {
  struct Row { int id; const char* name; const char* abbrev; int speed, range, armor, fire, price, overlay, picture, mark; float circle; };
  const Row rows[] = {
      {2, "Light Transporter", "TL", 3, 0, 3, 0, 25, 0, 29, 23, 0},
      {18, "Fleet Submarine", "SF", 3, 1, 5, 3, 70, 0, 37, 17, 1.0f},
      {54, "Hvy AntiSub Cruiser", "CS", 3, 2, 7, 3, 85, 2, 21, 42, 1.6f},
      {66, "Heavy Battleship", "BH", 3, 3, 10, 5, 120, 1, 23, 3, 2.0f},
      {76, "Heavy Air.Carrier", "AH", 3, 5, 8, 4, 150, 0, 0, 0, 3.0f},
      {78, "Fleet Air.Carrier", "AF", 3, 5, 7, 5, 165, 0, 0, 24, 3.0f},
      {80, "Figher", "FT", 5, 1, 5, 2, 75, 0, 7, 20, 1.0f},
      {87, "Heavy Bomber", "BH", 7, 2, 7, 4, 105, 0, 40, 41, 1.6f},
      {93, "Auxiliary ship", "XS", 3, 0, 6, 0, 90, 0, 33, 34, 0},
      {106, "Heavy Port Artillery", "PH", 0, 5, 5, 3, 35, 0, 25, 0, 2.0f},
  };
  for (const Row& r : rows) {
    const UnitType& t = UnitTypes[r.id];
    EXPECT_EQ(t.Name.view(), r.name);
    EXPECT_EQ(t.Abbrev.view(), r.abbrev);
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
  for (int i = 0; i < 256; ++i) {
    if (SonarTypes.test(i)) sonar.insert(i);
    if (AirDetectionTypes.test(i)) air.insert(i);
  }
  EXPECT_EQ(sonar, (std::set<int>{20, 30, 40, 43, 46, 48, 52, 54, 72, 82}));
  EXPECT_EQ(air, (std::set<int>{70, 71, 73, 74, 76, 78, 80, 81, 83, 86, 87, 88}));
}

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
        EXPECT_EQ(cell, FirePatterns(r, dy, dx));
      }
    EXPECT_EQ(count, expected[r]) << "mask " << r;
  }
}

TEST_F(UnitTypesTest, SpiralRings) {
  EXPECT_EQ(SpiralOffsets[1].dx, 0);
  EXPECT_EQ(SpiralOffsets[2].dy, -1);
  std::set<std::pair<int, int>> seen;
  for (long i = 1; i <= 37; ++i) {
    const Offset o = SpiralOffsets[i];
    const int ring = std::max(std::abs(o.dx), std::abs(o.dy));
    const int expectedRing = i == 1 ? 0 : i <= 9 ? 1 : i <= 25 ? 2 : 3;
    EXPECT_EQ(ring, expectedRing) << i;
    seen.insert({o.dx, o.dy});
  }
  EXPECT_EQ(seen.size(), 37u);
  EXPECT_EQ(SpiralOffsets[14].dx, -1);  // west of the northern middle of ring 2
  EXPECT_EQ(SpiralOffsets[14].dy, -2);
  EXPECT_EQ(SpiralOffsets[37].dx, -3);
  EXPECT_EQ(SpiralOffsets[37].dy, 1);
}
