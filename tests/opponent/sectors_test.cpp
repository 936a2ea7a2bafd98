#include <gtest/gtest.h>

#include <string>

#include "fixture.h"
#include "opponent/sectors.h"

namespace {

using Sectors = OpponentTest;

constexpr MapCell Land = 55500;
constexpr MapCell LowLand = 37000;

void LandRow(int y, int fromX, int toX, MapCell code = Land) {
  for (int x = fromX; x <= toX; ++x) GM(x, y) = code;
}

void LandBlock(int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y) LandRow(y, x0, x1, LowLand);
}

struct Ends {
  i32 x0, y0, x1, y1;
  u8 laneClass;
};

void ExpectLane(const LaneRecord& lane, Ends e, const std::string& what) {
  EXPECT_EQ(lane.EKS0X, e.x0) << what;
  EXPECT_EQ(lane.EKS0Y, e.y0) << what;
  EXPECT_EQ(lane.EKS1X, e.x1) << what;
  EXPECT_EQ(lane.EKS1Y, e.y1) << what;
  EXPECT_EQ(lane.LaneClass, e.laneClass) << what;
}

TEST_F(Sectors, APortZoneGetsOneStripEachWayAndNoDiagonals) {
  ZoneCount = 1;
  SetZone(5, 6, 50, 40, 3);
  LandRow(40, 50, 51);  // the top row begins on the shore
  GM(50, 41) = LowLand;

  EXPECT_EQ(PrepareAiZones(), "");

  const ZoneRecord& zone = AiZones[5];
  ASSERT_EQ(zone.SectorCount, 2);
  EXPECT_EQ(zone.Sectors[1].Kind, 'H');
  EXPECT_EQ(zone.Sectors[2].Kind, 'V');
  EXPECT_EQ(zone.Sectors[1].Lanes[1].FU, 40);
  EXPECT_EQ(zone.Sectors[1].Lanes[2].FU, 43);
  EXPECT_EQ(zone.Sectors[1].Lanes[3].FU, 45);
  EXPECT_EQ(zone.Sectors[2].Lanes[1].FU, 50);
  EXPECT_EQ(zone.Sectors[2].Lanes[3].FU, 55);
  // 6-cell lanes: 4 cells or more are long, 2 or fewer short
  ExpectLane(zone.Sectors[1].Lanes[1], {52, 40, 55, 40, 3}, "row 40");
  ExpectLane(zone.Sectors[1].Lanes[2], {50, 43, 55, 43, 3}, "row 43");
  ExpectLane(zone.Sectors[2].Lanes[1], {50, 42, 50, 45, 3}, "column 50");
  ExpectLane(zone.Sectors[2].Lanes[2], {53, 40, 53, 45, 3}, "column 53");
  EXPECT_EQ(zone.Sectors[1].VELICINA, 3);
  EXPECT_EQ(zone.Sectors[3].Kind, ' ');
}

TEST_F(Sectors, LaneEndsLieInOpenWaterAndTheLengthGivesTheClass) {
  ZoneCount = 1;
  SetZone(5, 24, 10, 10, 1);     // a port: strips only
  LandRow(10, 10, 12);           // water from X0 + 3 on
  LandRow(13, 28, 33);           // 18 cells of water: long
  LandRow(15, 27, 33);           // 17: normal
  LandRow(16, 10, 23);           // 10: normal
  LandRow(19, 19, 33);           // 9: short
  LandRow(21, 10, 33);           // no water at all
  LandRow(22, 10, 33);
  GM(12, 22) = 3700;             // a port and a sector line count as water
  GM(30, 22) = 4100;
  LandRow(25, 10, 11);
  GM(11, 25) = 60201;            // a ship on a water cell next to the shore counts as water
  OBJ[60201].POZADINA = 0;
  GM(33, 25) = 60202;            // a ship over land (an aircraft) counts as land
  OBJ[60202].POZADINA = Land;
  for (int y : {28, 31, 33}) LandRow(y, 10, 33);
  for (int x = 10; x <= 33; x += 2) GM(x, 31) = 0;  // one-cell gaps, land between

  EXPECT_EQ(PrepareAiZones(), "");

  const ZoneRecord& zone = AiZones[5];
  ASSERT_EQ(zone.SectorCount, 8);
  ExpectLane(zone.Sectors[1].Lanes[1], {13, 10, 33, 10, 3}, "row 10");
  ExpectLane(zone.Sectors[1].Lanes[2], {10, 13, 27, 13, 3}, "row 13");
  ExpectLane(zone.Sectors[1].Lanes[3], {10, 15, 26, 15, 2}, "row 15");
  ExpectLane(zone.Sectors[2].Lanes[1], {24, 16, 33, 16, 2}, "row 16");
  ExpectLane(zone.Sectors[2].Lanes[2], {10, 19, 18, 19, 1}, "row 19");
  ExpectLane(zone.Sectors[2].Lanes[3], {0, 0, 0, 0, 1}, "row 21");
  ExpectLane(zone.Sectors[3].Lanes[1], {12, 22, 30, 22, 3}, "row 22");
  ExpectLane(zone.Sectors[3].Lanes[2], {11, 25, 32, 25, 3}, "row 25");
  EXPECT_EQ(zone.Sectors[1].VELICINA, 3);
  EXPECT_EQ(zone.Sectors[2].VELICINA, 1);
  EXPECT_EQ(zone.Sectors[4].Lanes[2].LaneClass, 3) << "row 31 spans from its first to its last gap";
  EXPECT_EQ(zone.Sectors[4].VELICINA, 1);
  // column 10 of the first 'V' strip: water first at row 11, last at row 32
  ExpectLane(zone.Sectors[5].Lanes[1], {10, 11, 10, 32, 3}, "column 10");
  EXPECT_EQ(zone.Sectors[5].Kind, 'V');
  EXPECT_EQ(zone.Sectors[8].Lanes[3].FU, 33);
}

TEST_F(Sectors, AStripOfShortLanesTakesNoShips) {
  ZoneCount = 1;
  SetZone(5, 12, 20, 20, 2);
  for (int y = 20; y <= 25; ++y) LandRow(y, 20, 31);
  for (int y : {20, 23, 25}) LandRow(y, 24, 27, 0);  // four cells of water: short in a 12-cell zone

  PrepareAiZones();

  EXPECT_EQ(AiZones[5].Sectors[1].VELICINA, 0);
  EXPECT_EQ(AiZones[5].Sectors[2].VELICINA, 3);
}

TEST_F(Sectors, AZoneWithoutAPortGetsSixDiagonalsPulledOffTheLand) {
  ZoneCount = 1;
  SetZone(5, 24, 10, 10);
  LandBlock(10, 10, 12, 12);  // an islet on the top-left corner: three steps off it
  LandBlock(26, 26, 33, 33);  // a wide island on the bottom-right: five steps and still land
  AiZones[5].Sectors[12].Group = 4;

  EXPECT_EQ(PrepareAiZones(), "");

  const ZoneRecord& zone = AiZones[5];
  ASSERT_EQ(zone.SectorCount, 14);
  const Ends expected[6] = {{13, 13, 28, 28, 3}, {10, 14, 25, 29, 3}, {14, 10, 29, 25, 3},
                            {10, 33, 33, 10, 3}, {14, 33, 33, 14, 3}, {10, 29, 29, 10, 3}};
  const u8 sizes[6] = {3, 1, 1, 3, 1, 1};
  for (int d = 0; d < 6; ++d) {
    const SectorRecord& sector = zone.Sectors[9 + d];
    const std::string what = "diagonal " + std::to_string(d + 1);
    EXPECT_EQ(sector.Kind, 'K') << what;
    EXPECT_EQ(sector.VELICINA, sizes[d]) << what;
    EXPECT_EQ(sector.Group, 0) << what;
    for (long l = 1; l <= sizes[d]; ++l) {
      ExpectLane(sector.Lanes[l], expected[d], what);
      EXPECT_EQ(sector.Lanes[l].FU, 0) << what;
    }
  }
  EXPECT_EQ(GM(28, 28), LowLand) << "the wide island keeps the end on land";
}

TEST_F(Sectors, ZonesThatDoNotFitGetNoSectorsAndAreNamed) {
  MapNumber = 7;
  MapWidth = MapHeight = 60;
  ZoneCount = 4;
  SetZone(5, 12, 1, 1);
  SetZone(6, 24, 40, 30);  // reaches column 63 of a 60-column map
  SetZone(7, 0, 0, 0);     // a zone the map file left out
  SetZone(8, 12, 40, 1);
  AiZones[6].SectorCount = 9;

  const std::string fault = PrepareAiZones();

  EXPECT_EQ(fault, "F7_OST.TXT: zone 6 does not lie on the 60 x 60 map; its ships find no sector");
  EXPECT_EQ(AiZones[5].SectorCount, 10);
  EXPECT_EQ(AiZones[6].SectorCount, 0);
  EXPECT_EQ(AiZones[7].SectorCount, 0);
  EXPECT_EQ(AiZones[8].SectorCount, 10);

  SetUp();
  ZoneCount = 2;
  SetZone(5, 78, 1, 1);     // 13 strips each way and six diagonals: 32 sectors
  SetZone(6, 90, 1, 1, 4);  // with a port 30 sectors fit
  EXPECT_EQ(PrepareAiZones(), "F0_OST.TXT: zone 5 would need 32 sectors, more than a zone holds; its ships find no sector");
  EXPECT_EQ(AiZones[6].SectorCount, 30);
}

}  // namespace
