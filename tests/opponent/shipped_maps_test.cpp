#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/paths.h"
#include "fixture.h"
#include "opponent/sectors.h"
#include "state/mapfile.h"
#include "state/scenario.h"

namespace {

using ShippedMaps = OpponentTest;

bool IsWater(i32 x, i32 y) {
  DecodeCell(x, y);
  return CellInfo.IsLand == 0;
}

// Every lane end that a ship may be sent to lies on the map, and on water.
void ExpectLanesOnWater(u16 map, long z) {
  const ZoneRecord& zone = AiZones[z];
  for (long s = 1; s <= zone.SectorCount; ++s) {
    const SectorRecord& sector = zone.Sectors[s];
    const long lanes = sector.Kind == 'K' ? sector.VELICINA : 3;
    for (long l = 1; l <= lanes; ++l) {
      const LaneRecord& lane = sector.Lanes[l];
      if (lane.EKS0X == 0) continue;  // a strip lane without water is never sailed
      const std::string where = "map " + std::to_string(map) + " zone " + std::to_string(z) + " sector " +
                                std::to_string(s) + sector.Kind + " lane " + std::to_string(l);
      EXPECT_TRUE(IsWater(lane.EKS0X, lane.EKS0Y)) << where << " first end " << lane.EKS0X << "," << lane.EKS0Y;
      EXPECT_TRUE(IsWater(lane.EKS1X, lane.EKS1Y)) << where << " second end " << lane.EKS1X << "," << lane.EKS1Y;
    }
  }
}

TEST_F(ShippedMaps, EveryZoneOfEveryScenarioMapIsCutIntoSectorsOnWater) {
  GameFolder = MAREVIA_GAME_DIR;
  BuildScenarioTable();
  std::set<u16> maps;
  for (long row = 1; row <= ScenarioRowsFilled; ++row)
    if (ScenarioTable[row].MapNumber != 0) maps.insert(ScenarioTable[row].MapNumber);
  int found = 0;
  for (u16 map : maps) {
    if (!std::filesystem::exists(MapFilePath(map))) continue;
    ++found;
    ResetGameState();
    MapNumber = map;
    ClearMap();
    const MapLoadResult loaded = LoadMapFile(map);
    ASSERT_TRUE(loaded.Ok) << loaded.Text();
    EXPECT_EQ(PrepareAiZones(), "") << "map " << map;
    for (long z = 5; z <= 4 + ZoneCount; ++z) {
      EXPECT_GT(AiZones[z].SectorCount, 0) << "map " << map << " zone " << z;
      ExpectLanesOnWater(map, z);
    }
  }
  if (found == 0) GTEST_SKIP() << "no map of the scenario table is in the game folder yet";
}

}  // namespace
