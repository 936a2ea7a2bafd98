#include <gtest/gtest.h>

#include "core/paths.h"
#include "fixture.h"
#include "opponent/groups.h"
#include "opponent/sectors.h"
#include "state/aigroups.h"
#include "state/aistate.h"
#include "state/mapfile.h"

namespace {

// A 36 x 30 map: an open zone with an island and a rock on its corner, and a harbour zone
// whose top row is shore.
class LoadedMap : public OpponentTest {
 protected:
  void SetUp() override {
    OpponentTest::SetUp();
    GameFolder = MAREVIA_FIXTURES "/opponent";
    Objectives[1].Kind = 3;
    ClearMap();
    const MapLoadResult loaded = LoadMapFile(1);
    ASSERT_TRUE(loaded.Ok) << loaded.Text();
    ASSERT_EQ(PrepareAiZones(), "");
  }
};

bool IsWater(i32 x, i32 y) {
  DecodeCell(x, y);
  return CellInfo.IsLand == 0;
}

TEST_F(LoadedMap, ZonesOfTheMapFileAreCut) {
  ASSERT_EQ(ZoneCount, 2);
  const ZoneRecord& open = AiZones[5];
  ASSERT_EQ(open.SectorCount, 14);
  // row 15 crosses the island: its ends are the zone's first and last columns
  EXPECT_EQ(open.Sectors[2].Lanes[3].FU, 15);
  EXPECT_EQ(open.Sectors[2].Lanes[3].EKS0X, 6);
  EXPECT_EQ(open.Sectors[2].Lanes[3].EKS1X, 29);
  // column 24 is a sector line of the grid and water all along
  EXPECT_EQ(open.Sectors[8].Lanes[1].FU, 24);
  EXPECT_EQ(open.Sectors[8].Lanes[1].EKS0Y, 4);
  EXPECT_EQ(open.Sectors[8].Lanes[1].EKS1Y, 27);
  // the rock on the top-right corner pushes that diagonal's end one step inward
  EXPECT_EQ(open.Sectors[12].Lanes[2].EKS1X, 28);
  EXPECT_EQ(open.Sectors[12].Lanes[2].EKS1Y, 5);

  const ZoneRecord& harbour = AiZones[6];
  ASSERT_EQ(harbour.SectorCount, 2);
  EXPECT_EQ(harbour.Sectors[1].Lanes[1].EKS0X, 0);
  EXPECT_EQ(harbour.Sectors[1].Lanes[1].LaneClass, 1);
  EXPECT_EQ(harbour.Sectors[1].VELICINA, 2);
  EXPECT_EQ(harbour.Sectors[2].Lanes[1].EKS0Y, 25);
}

TEST_F(LoadedMap, EveryShipIsSentToWaterOfItsLane) {
  EnemySide = 2;
  for (u32 start = 0; start < 200; ++start) {
    clock.Set(start * 104729);
    ASSERT_EQ(PrepareAiZones(), "");
    AiGroups.Fill(GroupRecord{});
    for (u8 slot = 1; slot <= 3; ++slot) {
      UnitRecord& unit = ComputerUnit(slot, slot == 2 ? 55 : 20, 1);
      unit.X = static_cast<u8>(16 + slot);
      unit.Y = 12;
      unit.ZONA = 5;
      unit.STANJE = AiStateReplan;
    }
    BuildAiGroups();
    ASSERT_EQ(AiGroups[1].Zone, 2);
    AiGroups[1].Zone = 5;

    AssignSector(1);
    SendGroupToLanes(1);

    const SectorRecord& sector = AiZones[5].Sectors[AiGroups[1].Sector];
    for (u16 id = 60201; id <= 60203; ++id) {
      const UnitRecord& unit = OBJ[id];
      ASSERT_EQ(unit.STANJE, AiStateToLane);
      const LaneRecord& lane = sector.Lanes[unit.SINA];
      const bool atAnEnd = (unit.X3 == lane.EKS0X && unit.Y3 == lane.EKS0Y) ||
                           (unit.X3 == lane.EKS1X && unit.Y3 == lane.EKS1Y);
      EXPECT_TRUE(atAnEnd) << id;
      EXPECT_TRUE(IsWater(unit.X3, unit.Y3)) << id << " to " << int(unit.X3) << "," << int(unit.Y3);
    }
  }
}

}  // namespace
