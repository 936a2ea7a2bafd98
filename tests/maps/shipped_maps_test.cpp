// Every map that the shipped scenario file names, loaded with the game's own loader, holds
// what the set-up, the computer opponent and the objectives of each scenario on it rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/paths.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/mapfile.h"
#include "state/scenario.h"
#include "state/zones.h"

namespace {

std::vector<ScenarioRecord> PlayableRows() {
  GameFolder = MAREVIA_GAME_DIR;
  std::vector<ScenarioRecord> rows;
  for (const ScenarioRecord& r : ReadScenarioFile(ScenarioFilePath()))
    if (r.MapNumber != 0) rows.push_back(r);
  return rows;
}

std::string RowName(const ScenarioRecord& r) {
  return "scenario row " + std::to_string(r.Number) + " (code " + std::to_string(r.Code) + "), map F" +
         std::to_string(r.MapNumber) + "_OST.TXT";
}

bool OnMap(i32 x, i32 y) { return x >= 1 && y >= 1 && x <= MapWidth && y <= MapHeight; }

bool IsLandAt(i32 x, i32 y) {
  DecodeCell(x, y);
  return CellInfo.IsLand != 0;
}

// A cell where the set-up may put a ship: on the map, no unit, not land (ports count as sea).
bool FreeSea(i32 x, i32 y) { return OnMap(x, y) && GM(x, y) <= PlayerUnitBase && !IsLandAt(x, y); }

bool IsPortCell(i32 x, i32 y) {
  DecodeCell(x, y);
  return CellInfo.PortKind != 0;
}

// The home area of a side: the highest-numbered zone 1..4 that names it, 0 for none.
long HomeArea(u8 side) {
  long home = 0;
  for (long z = 1; z <= 4; ++z)
    if (AiZones[z].Side == side && AiZones[z].X0 != 0) home = z;
  return home;
}

long PortCount() { return Ports[0].X; }

// Cells reached by sea from (x, y), moving to the four neighbours.
std::set<std::pair<i32, i32>> SeaReach(i32 x, i32 y) {
  std::set<std::pair<i32, i32>> seen{{x, y}};
  std::deque<std::pair<i32, i32>> queue{{x, y}};
  while (!queue.empty()) {
    const auto [cx, cy] = queue.front();
    queue.pop_front();
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const i32 nx = cx + dx, ny = cy + dy;
      if (OnMap(nx, ny) && !IsLandAt(nx, ny) && seen.insert({nx, ny}).second) queue.push_back({nx, ny});
    }
  }
  return seen;
}

class ShippedMapsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { rows_ = PlayableRows(); }
  void SetUp() override {
    GameFolder = MAREVIA_GAME_DIR;
    ResetGameState();
    ASSERT_FALSE(rows_.empty()) << "the scenario file names no map";
  }
  void TearDown() override { ResetGameState(); }

  // Loads the map of a row the way the briefing does: the row's objectives first.
  static ::testing::AssertionResult Load(const ScenarioRecord& r) {
    CurrentScenario = r;
    PlayerSide = r.PlayerSide;
    EnemySide = r.EnemySide;
    Objectives[1] = r.Objectives[1];
    Objectives[2] = r.Objectives[2];
    ClearMap();
    const MapLoadResult result = LoadMapFile(r.MapNumber);
    if (!result.Ok) return ::testing::AssertionFailure() << result.Text();
    return ::testing::AssertionSuccess();
  }

  static std::vector<ScenarioRecord> rows_;
};

std::vector<ScenarioRecord> ShippedMapsTest::rows_;

TEST_F(ShippedMapsTest, EveryMapLoadsInASizeTheViewsHandle) {
  for (const ScenarioRecord& r : rows_) {
    SCOPED_TRACE(RowName(r));
    ASSERT_TRUE(Load(r));
    EXPECT_TRUE(MapWidth % 6 == 0 && MapWidth >= 24 && MapWidth <= 96) << MapWidth;
    EXPECT_TRUE(MapHeight % 6 == 0 && MapHeight >= 24 && MapHeight <= 96) << MapHeight;
  }
}

TEST_F(ShippedMapsTest, PortsStandOnSeaWithLandForAircraftAndCarryTheirNames) {
  for (const ScenarioRecord& r : rows_) {
    SCOPED_TRACE(RowName(r));
    ASSERT_TRUE(Load(r));
    long mine = 0, theirs = 0;
    const long home = HomeArea(r.PlayerSide);
    ASSERT_NE(home, 0);
    // ships reach every port by sea: no port lies inland or in a lake
    const auto sea = SeaReach(AiZones[home].X0, AiZones[home].Y0);
    for (long p = 1; p <= PortCount(); ++p) {
      const PortRecord& port = Ports[p];
      (port.Owner == 1 ? mine : theirs) += 1;
      EXPECT_FALSE(IsLandAt(port.X, port.Y)) << "port " << p;
      EXPECT_TRUE(sea.count({port.X, port.Y})) << "port " << p << " cannot be reached by sea";
      // aircraft start on free land within 3 cells of their port
      bool land = false;
      for (i32 dy = -3; dy <= 3; ++dy)
        for (i32 dx = -3; dx <= 3; ++dx) {
          const i32 x = port.X + dx, y = port.Y + dy;
          if (OnMap(x, y) && GM(x, y) <= PlayerUnitBase && IsLandAt(x, y)) land = true;
        }
      EXPECT_TRUE(land) << "port " << p << " has no land within 3 cells";
    }
    // both sides' aircraft need a port of their own
    EXPECT_GE(mine, 1);
    EXPECT_GE(theirs, 1);
    // a port is named from the table only while the map has twice its number in tiles
    EXPECT_GE(TextureTileCount, 2 * PortCount());
  }
}

TEST_F(ShippedMapsTest, BothSidesHaveAHomeAreaOfOpenSeaWithRoomForTheAlly) {
  for (const ScenarioRecord& r : rows_) {
    SCOPED_TRACE(RowName(r));
    ASSERT_TRUE(Load(r));
    std::set<std::pair<i32, i32>> blocks;
    for (u8 side : {r.PlayerSide, r.EnemySide}) {
      const long z = HomeArea(side);
      ASSERT_NE(z, 0) << "side " << int(side) << " has no home area";
      const ZoneRecord& home = AiZones[z];
      ASSERT_TRUE(home.Size == 0 || home.Size == 4) << "heading " << int(home.Size);
      // the 6 x 6 block of the side, and 4 columns more inward for ships overflowing
      // from the ally's area
      const i32 x0 = home.Size == 0 ? home.X0 : home.X0 - 4;
      for (i32 y = home.Y0; y <= home.Y0 + 5; ++y)
        for (i32 x = x0; x <= x0 + 9; ++x) {
          EXPECT_TRUE(FreeSea(x, y)) << "home area " << z << " at " << x << "," << y;
          EXPECT_TRUE(blocks.insert({x, y}).second) << "home areas overlap at " << x << "," << y;
        }
    }
  }
}

// Zones reached from zone `from` along the links.
std::set<long> Reached(long from) {
  std::set<long> seen{from};
  std::deque<long> queue{from};
  while (!queue.empty()) {
    const long z = queue.front();
    queue.pop_front();
    for (long i = 1; i <= 5; ++i) {
      const long l = AiZones[z].Links[i];
      if (l != 0 && seen.insert(l).second) queue.push_back(l);
    }
  }
  return seen;
}

// Cells near a zone's centre where a computer ship may be scattered at the start: the draw
// never takes the last column or row, and a two-cell ship needs the cell north free too.
long ScatterCells(const ZoneRecord& zone) {
  const i32 cx = zone.X0 + zone.Size / 2, cy = zone.Y0 + zone.Size / 2;
  long n = 0;
  for (i32 dy = -4; dy <= 4; ++dy)
    for (i32 dx = -4; dx <= 4; ++dx) {
      const i32 x = cx + dx, y = cy + dy;
      if (x <= MapWidth - 1 && y <= MapHeight - 1 && FreeSea(x, y) && FreeSea(x, y - 1)) ++n;
    }
  return n;
}

// Where a garrison ship walking along a row from (x, y) stops, 0 when it walks off the map.
i32 GarrisonStop(i32 x, i32 y, i32 step) {
  for (; x >= 1 && x <= MapWidth; x += step)
    if (FreeSea(x, y) && FreeSea(x, y - 1)) return x;
  return 0;
}

TEST_F(ShippedMapsTest, ZonesLeadTheComputerFromItsHomeToEveryPort) {
  for (const ScenarioRecord& r : rows_) {
    SCOPED_TRACE(RowName(r));
    ASSERT_TRUE(Load(r));
    ASSERT_GE(ZoneCount, 1);
    ASSERT_LE(4 + ZoneCount, 26);
    bool large = false;
    for (long z = 5; z <= 4 + ZoneCount; ++z) {
      const ZoneRecord& zone = AiZones[z];
      EXPECT_TRUE(zone.Size > 0 && zone.Size % 6 == 0) << "zone " << z << " size " << int(zone.Size);
      EXPECT_LE(zone.X0 + zone.Size - 1, MapWidth) << "zone " << z;
      EXPECT_LE(zone.Y0 + zone.Size - 1, MapHeight) << "zone " << z;
      for (long i = 1; i <= 5; ++i) EXPECT_LE(zone.Links[i], 4 + ZoneCount) << "zone " << z;
      if (zone.Size > 6) {
        large = true;
        EXPECT_GE(ScatterCells(zone), 8) << "zone " << z << " has no sea at its centre";
      }
    }
    EXPECT_TRUE(large) << "no zone larger than a port's";
    const long home = HomeArea(r.EnemySide);
    ASSERT_NE(home, 0);
    const std::set<long> reached = Reached(home);
    for (long p = 1; p <= PortCount(); ++p) {
      const long z = Ports[p].Zone;
      ASSERT_NE(z, 0) << "port " << p << " has no port zone";
      const ZoneRecord& zone = AiZones[z];
      EXPECT_EQ(zone.Size, 6);
      EXPECT_TRUE(Ports[p].X >= zone.X0 && Ports[p].X <= zone.X0 + 5 && Ports[p].Y >= zone.Y0 &&
                  Ports[p].Y <= zone.Y0 + 5)
          << "port " << p << " lies outside its zone " << z;
      EXPECT_TRUE(reached.count(z)) << "the computer cannot reach the zone of port " << p;
      // the three garrison ships of the zone each find a cell along their row
      EXPECT_NE(GarrisonStop(zone.X0 + 1, zone.Y0 + 1, 1), 0) << "zone " << z;
      EXPECT_NE(GarrisonStop(zone.X0 + 4, zone.Y0 + 1, -1), 0) << "zone " << z;
      EXPECT_NE(GarrisonStop(zone.X0 + 1, zone.Y0 + 4, 1), 0) << "zone " << z;
    }
  }
}

TEST_F(ShippedMapsTest, FixedPlacementsLieOnFreeSeaWithTheirSternsOnTheMap) {
  for (const ScenarioRecord& r : rows_) {
    SCOPED_TRACE(RowName(r));
    ASSERT_TRUE(Load(r));
    for (long k = 1; k <= 6; ++k) {
      const FixedPlacement& f = r.FixedPlacements[k];
      if (f.X == 0) continue;
      EXPECT_TRUE(FreeSea(f.X, f.Y) && !IsPortCell(f.X, f.Y)) << "placement " << k;
      if (f.Type < 50 || f.Type > 79) continue;
      static constexpr i32 kSternDx[8] = {-1, 0, 0, 0, 1, 0, 0, 0}, kSternDy[8] = {0, 0, -1, 0, 0, 0, 1, 0};
      ASSERT_LE(r.FixedHeading, 7);
      const i32 sx = f.X + kSternDx[r.FixedHeading], sy = f.Y + kSternDy[r.FixedHeading];
      EXPECT_TRUE(FreeSea(sx, sy) && !IsPortCell(sx, sy)) << "stern of placement " << k;
    }
  }
}

// A port attack sends a group from an open zone that links to the port's zone, and only
// one whose ships stand within 24 cells of that zone's corner: the zone's centre must.
void ExpectEveryPlayerMajorPortCanBeAttacked() {
  for (long p = 1; p <= PortCount(); ++p) {
    if (Ports[p].Owner != 1 || Ports[p].PortClass != 1) continue;
    const long target = Ports[p].Zone;
    bool near = false;
    for (long z = 5; z <= 4 + ZoneCount; ++z) {
      const ZoneRecord& zone = AiZones[z];
      if (zone.Port != 0) continue;
      bool links = false;
      for (long i = 1; i <= 5; ++i) links = links || zone.Links[i] == target;
      const double dx = zone.X0 + zone.Size / 2 - AiZones[target].X0, dy = zone.Y0 + zone.Size / 2 - AiZones[target].Y0;
      if (links && dx * dx + dy * dy < 24.0 * 24.0) near = true;
    }
    EXPECT_TRUE(near) << "no group can be sent against port " << p;
  }
}

TEST_F(ShippedMapsTest, ObjectivesHaveThePortsTheyNeed) {
  for (const ScenarioRecord& r : rows_) {
    SCOPED_TRACE(RowName(r));
    ASSERT_TRUE(Load(r));
    const MissionObjective& o = r.Objectives[1];
    long playerMajor = 0, computerMajor = 0;
    for (long p = 1; p <= PortCount(); ++p) {
      if (Ports[p].PortClass == 1) (Ports[p].Owner == 1 ? playerMajor : computerMajor) += 1;
    }
    if (o.Kind == 1) {
      EXPECT_GE(computerMajor, 1) << "nothing to conquer";
    }
    if (o.Kind == 2) {
      EXPECT_GE(playerMajor, o.Thresholds[1]) << "too few ports to hold";
      if (r.PortAttackPeriod != 0) ExpectEveryPlayerMajorPortCanBeAttacked();
    }
    if (o.Kind == 4) {
      ASSERT_TRUE(o.Port >= 1 && o.Port <= PortCount()) << "no goal port " << int(o.Port);
      const long home = HomeArea(r.PlayerSide);
      ASSERT_NE(home, 0);
      const PortRecord& goal = Ports[o.Port];
      EXPECT_TRUE(SeaReach(AiZones[home].X0, AiZones[home].Y0).count({goal.X, goal.Y}))
          << "the escort cannot sail from the player's home area to port " << int(o.Port);
    }
  }
}

}  // namespace

// Every port of the maps of real waters stands within one cell of its real harbour, as the
// map generator found the harbour's cell. Where a scenario's fixed placements hold the cells
// round a harbour, the port stands at the nearest coastal cell beyond them.
TEST_F(ShippedMapsTest, PortsStandWithinACellOfTheirRealHarbours) {
  struct Exception {
    u16 map;
    long port;
  };
  // Honolulu: the battleship row of Pearl Harbor lies on its harbour's cells.
  const Exception exceptions[] = {{521, 2}};
  std::ifstream in(std::string(MAREVIA_SOURCE_DIR) + "/tools/shared/port_harbours.tsv");
  ASSERT_TRUE(in);
  std::map<std::pair<u16, long>, std::pair<i32, i32>> harbours;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line.rfind("map\t", 0) == 0) continue;
    std::istringstream fields(line);
    std::string map, port, name, x, y;
    std::getline(fields, map, '\t');
    std::getline(fields, port, '\t');
    std::getline(fields, name, '\t');
    std::getline(fields, x, '\t');
    std::getline(fields, y, '\t');
    harbours[{static_cast<u16>(std::stoi(map)), std::stol(port)}] = {std::stoi(x), std::stoi(y)};
  }
  ASSERT_GT(harbours.size(), 200u);
  std::set<u16> checked;
  long ports = 0;
  for (const ScenarioRecord& r : rows_) {
    if (!checked.insert(r.MapNumber).second) continue;
    SCOPED_TRACE(RowName(r));
    ASSERT_TRUE(Load(r));
    for (long p = 1; p <= PortCount(); ++p) {
      const auto it = harbours.find({r.MapNumber, p});
      if (it == harbours.end()) continue;  // an invented archipelago
      ++ports;
      const auto [hx, hy] = it->second;
      const i32 off = std::max(std::abs(Ports[p].X - hx), std::abs(Ports[p].Y - hy));
      bool excepted = false;
      for (const Exception& e : exceptions) excepted = excepted || (e.map == r.MapNumber && e.port == p);
      if (excepted)
        EXPECT_LE(off, 2) << "port " << p;
      else
        EXPECT_LE(off, 1) << "port " << p << " stands at " << int(Ports[p].X) << "," << int(Ports[p].Y)
                          << ", its harbour at " << hx << "," << hy;
    }
  }
  EXPECT_GT(ports, 200);
}
