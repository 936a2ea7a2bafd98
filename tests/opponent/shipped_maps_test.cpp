/*
 * Runs the sector cutter on the game folder's own maps. The scenario table gives the map numbers;
 * each map in turn is loaded into the global state, cut by PrepareAiZones and checked against its
 * own width and height.
 */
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

bool OnMap(i32 x, i32 y) { return x >= 1 && x <= MapWidth && y >= 1 && y <= MapHeight; }

// Every lane end that a ship may be sent to lies on the map; a strip lane without water
// (0, 0) is never sailed.
void ExpectLanesOnTheMap(u16 map, long z) {
  const ZoneRecord& zone = AiZones[z];
  for (long s = 1; s <= zone.SectorCount; ++s) {
    const SectorRecord& sector = zone.Sectors[s];
    // A diagonal repeats one line in its first VELICINA lanes, so later ones are not read; a strip
    // has three lanes even when VELICINA is 0.
    const long lanes = sector.Kind == 'K' ? sector.VELICINA : 3;
    for (long l = 1; l <= lanes; ++l) {
      const LaneRecord& lane = sector.Lanes[l];
      if (sector.Kind != 'K' && lane.EKS0X == 0) continue;
      EXPECT_TRUE(OnMap(lane.EKS0X, lane.EKS0Y) && OnMap(lane.EKS1X, lane.EKS1Y))
          << "map " << map << " zone " << z << " sector " << s << " lane " << l;
    }
  }
}

TEST_F(ShippedMaps, EveryZoneOfEveryScenarioMapIsCutIntoSectors) {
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
    // Set after the reset, because PrepareAiZones names this map in its fault text.
    MapNumber = map;
    ClearMap();
    const MapLoadResult loaded = LoadMapFile(map);
    ASSERT_TRUE(loaded.Ok) << loaded.Text();
    EXPECT_EQ(PrepareAiZones(), "") << "map " << map;
    // Zone numbers start at 5, so a ZoneCount of 4 means zones 5 to 8.
    for (long z = 5; z <= 4 + ZoneCount; ++z) {
      EXPECT_GT(AiZones[z].SectorCount, 0) << "map " << map << " zone " << z;
      ExpectLanesOnTheMap(map, z);
    }
  }
  // Without this, a folder holding no maps would pass with nothing checked.
  if (found == 0) GTEST_SKIP() << "no map of the scenario table is in the game folder yet";
}

}  // namespace
