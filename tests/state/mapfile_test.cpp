#include <gtest/gtest.h>

#include "core/paths.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/mapfile.h"
#include "state/zones.h"

namespace {

class MapFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameFolder = MAREVIA_FIXTURES "/maps";
    ResetGameState();
    Objectives[1].Kind = 3;
    Objectives[2].Kind = 0;
    ClearMap();
  }
  void TearDown() override { ResetGameState(); }

  // Loads map n after clearing, with the objective kinds of the scenario in play.
  MapLoadResult Load(u16 n, u8 kind1 = 3, u8 kind2 = 0) {
    Objectives[1].Kind = kind1;
    Objectives[2].Kind = kind2;
    ClearMap();
    return LoadMapFile(n);
  }
};

}  // namespace

TEST_F(MapFileTest, WritesObjectsAndStraightLandRuns) {
  const MapLoadResult r = Load(1);
  ASSERT_TRUE(r.Ok) << r.Text();
  EXPECT_EQ(MapWidth, 30);
  EXPECT_EQ(MapHeight, 20);
  // A vertical pair fills the column, a horizontal pair the row.
  for (i32 y = 5; y <= 9; ++y) EXPECT_EQ(GM(10, y), PlainLand) << y;
  EXPECT_NE(GM(10, 4), PlainLand);
  EXPECT_NE(GM(10, 10), PlainLand);
  for (i32 x = 12; x <= 15; ++x) EXPECT_EQ(GM(x, 7), PlainLand) << x;
  EXPECT_NE(GM(11, 7), PlainLand);
  EXPECT_NE(GM(16, 7), PlainLand);
  // A pair listed backwards fills nothing, and an unpaired end point nothing either.
  for (i32 x = 11; x <= 15; ++x) EXPECT_EQ(GM(x, 11), 0) << x;
  EXPECT_EQ(GM(20, 20), 0);

  EXPECT_EQ(GM(2, 2), 37000);
  EXPECT_EQ(GM(3, 2), 51800);
  EXPECT_EQ(GM(4, 2), 55500);
  EXPECT_EQ(GM(5, 2), 59900);
  EXPECT_EQ(GM(6, 2), 100);
  EXPECT_EQ(GM(7, 2), 2000);
  EXPECT_EQ(GM(8, 2), VerticalSectorLine);
  EXPECT_EQ(GM(9, 2), HorizontalSectorLine);
  EXPECT_EQ(GM(10, 2), SectorLineCrossing);
  EXPECT_EQ(TextureTileCount, 2);
  EXPECT_EQ(Ports[0].X, 0);

  // Zone lines.
  EXPECT_EQ(AiZones[1].X0, 2);
  EXPECT_EQ(AiZones[1].Y0, 3);
  EXPECT_EQ(AiZones[2].Size, 4);
  EXPECT_EQ(AiZones[2].Side, 4);
  EXPECT_EQ(AiZones[5].Size, 12);
  EXPECT_EQ(ZoneCount, 1);
}

TEST_F(MapFileTest, MajorPortsStayMajorOnlyForConquerOrDefend) {
  struct Case { u8 kind1, kind2; bool major; };
  for (Case c : {Case{0, 0, false}, Case{3, 4, false}, Case{5, 6, false}, Case{1, 0, true},
                 Case{0, 2, true}, Case{4, 1, true}}) {
    const MapLoadResult r = Load(2, c.kind1, c.kind2);
    ASSERT_TRUE(r.Ok) << r.Text();
    ASSERT_EQ(Ports[0].X, 4);
    const PortRecord& playerMajor = Ports[1];
    const PortRecord& computerMajor = Ports[2];
    EXPECT_EQ(playerMajor.Owner, 1);
    EXPECT_EQ(playerMajor.InitialOwner, 1);
    EXPECT_EQ(computerMajor.Owner, 2);
    EXPECT_EQ(playerMajor.PortClass, c.major ? 1 : 2) << int(c.kind1) << int(c.kind2);
    EXPECT_EQ(computerMajor.PortClass, c.major ? 1 : 2);
    EXPECT_EQ(playerMajor.CaptureScored, c.major ? 1 : 0);
    EXPECT_EQ(computerMajor.CaptureScored, 0);
    EXPECT_EQ(GM(5, 5), c.major ? 3700 : 3900);
    EXPECT_EQ(GM(6, 6), c.major ? 3800 : 4000);
    EXPECT_EQ(GM(7, 7), 3900);
    EXPECT_EQ(GM(8, 8), 4000);
    EXPECT_EQ(Ports[3].PortClass, 2);
    EXPECT_EQ(Ports[4].Owner, 2);
    // Port zones 6 and 7 name ports 2 and 4; ports 1 and 3 belong to no zone.
    EXPECT_EQ(Ports[1].Zone, 0);
    EXPECT_EQ(Ports[2].Zone, 6);
    EXPECT_EQ(Ports[3].Zone, 0);
    EXPECT_EQ(Ports[4].Zone, 7);
  }
}

TEST_F(MapFileTest, ATwentySixthPortFailsAndKeepsTwentyFive) {
  const MapLoadResult r = Load(3);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(Ports[0].X, 25);
  EXPECT_EQ(Ports[25].X, 25);
  EXPECT_EQ(GM(25, 30), 4000);
  EXPECT_EQ(GM(26, 30), 0);  // the 26th port is not drawn
  EXPECT_EQ(r.Text().rfind("FATAL ERROR LOADING FILE\n", 0), 0u) << r.Text();
  EXPECT_NE(r.Text().find("F3_OST.TXT"), std::string::npos);
  EXPECT_NE(r.Reason.find("line 27"), std::string::npos) << r.Reason;
}

TEST_F(MapFileTest, ZoneRecordsAndTheirCount) {
  // What an earlier map left in the zones is cleared, zone 26 and the port fields included.
  AiZones[26].Size = 24;
  AiZones[26].Port = 3;
  AiZones[12].Side = 4;
  AiZones[12].Port = 2;
  const MapLoadResult r = Load(4);
  ASSERT_TRUE(r.Ok) << r.Text();
  EXPECT_EQ(ZoneCount, 5);
  EXPECT_EQ(AiZones[3].Side, 3);
  EXPECT_EQ(AiZones[4].Size, 4);
  EXPECT_EQ(AiZones[6].Links[1], 5);
  EXPECT_EQ(AiZones[6].Links[3], 8);
  EXPECT_EQ(AiZones[9].Port, 1);
  EXPECT_EQ(Ports[1].Zone, 9);
  EXPECT_EQ(AiZones[26].Size, 0);
  EXPECT_EQ(AiZones[26].Port, 0);
  EXPECT_EQ(AiZones[26].Side, 1);
  EXPECT_EQ(AiZones[12].Side, 1);
  EXPECT_EQ(AiZones[12].Port, 0);
}

// The playable zones are 5 up to the highest one listed, in whatever order the lines come:
// home areas listed last add no zone, and a map listing only home areas has none.
TEST_F(MapFileTest, ZoneCountComesFromThePlayableZonesListed) {
  ASSERT_TRUE(Load(19).Ok);
  EXPECT_EQ(ZoneCount, 2);
  EXPECT_EQ(AiZones[5].Size, 12);
  EXPECT_EQ(Ports[1].Zone, 6);  // the port zone among them is linked
  ASSERT_TRUE(Load(20).Ok);
  EXPECT_EQ(ZoneCount, 0);
}

// An object outside the declared size is refused before it is written: clearing clears only
// the declared size, so land written there would stay on the next, larger map.
TEST_F(MapFileTest, ObjectsOutsideTheDeclaredSizeAreRefused) {
  MapWidth = MapHeight = 40;  // the size of the map before: the clear covers it alone
  GM.Fill(0);
  EXPECT_FALSE(Load(21).Ok);
  EXPECT_EQ(GM(3, 3), PlainLand);  // what came before the bad line stays
  EXPECT_EQ(GM(80, 80), 0);
}

TEST_F(MapFileTest, LinesOutsideTheTableChangeNothing) {
  Load(1);  // leaves a texture count and ports to clear
  ClearMap();
  MapWidth = 96;
  MapHeight = 96;
  ClearMap();
  RangeArray2D<MapCell, 1, 100, 1, 100> before = GM;
  const MapLoadResult r = LoadMapFile(5);
  ASSERT_TRUE(r.Ok) << r.Text();
  EXPECT_EQ(MapWidth, 20);
  for (i32 x = 1; x <= 100; ++x)
    for (i32 y = 1; y <= 100; ++y) ASSERT_EQ(GM(x, y), before(x, y)) << x << "," << y;
  EXPECT_EQ(Ports[0].X, 0);
  EXPECT_EQ(TextureTileCount, 0);
  EXPECT_EQ(ZoneCount, 0);
}

TEST_F(MapFileTest, MapZeroLeavesEverythingAsItWas) {
  ASSERT_TRUE(Load(2).Ok);
  const MapCell port = GM(5, 5);
  const i32 width = MapWidth;
  const MapLoadResult r = LoadMapFile(0);
  EXPECT_TRUE(r.Ok);
  EXPECT_EQ(Ports[0].X, 4);
  EXPECT_EQ(GM(5, 5), port);
  EXPECT_EQ(MapWidth, width);
  EXPECT_EQ(ZoneCount, 3);
  EXPECT_EQ(AiZones[5].Size, 24);
}

TEST_F(MapFileTest, BadFilesFailWithTheFileAndTheLine) {
  struct Case { u16 map; const char* reason; };
  const Case cases[] = {
      {99, "cannot be opened"},
      {10, "line 1: map width 0 is outside 1..100"},
      {11, "line 3: column 101 is outside 1..50"},
      {21, "line 3: column 80 is outside 1..40"},  // beyond the size the file declares
      {22, "line 2: row 41 is outside 1..40"},
      {12, "line 6: zone number 27 is outside 1..26"},
      {13, "line 8: zone port (ports on this map) 3 is outside 0..2"},
      {14, "line 3: \"x\" is not a number"},
      {15, "the file ends where a number was expected"},
      {16, "line 7: port zone 5 names no port"},
      {17, "line 6: zone column 80 is outside 1..77"},
      {18, "line 6: zone size 120 is outside 0..77"},
  };
  for (const Case& c : cases) {
    MapWidth = 96;
    const MapLoadResult r = Load(c.map);
    EXPECT_FALSE(r.Ok) << c.map;
    EXPECT_NE(r.Reason.find(c.reason), std::string::npos) << c.map << ": " << r.Reason;
    EXPECT_NE(r.File.find("F" + std::to_string(c.map) + "_OST.TXT"), std::string::npos) << r.File;
    EXPECT_EQ(r.Text().rfind(MapLoadFailedMessage, 0), 0u);
  }
  // A bad size line is not taken; what was read before a bad line stays.
  MapWidth = 96;
  Load(10);
  EXPECT_EQ(MapWidth, 96);
  Load(11);
  EXPECT_EQ(MapWidth, 50);
  EXPECT_EQ(GM(3, 3), 37000);
}
