#include <fstream>
#include <iterator>
#include <set>

#include "core/random.h"
#include "fixture.h"
#include "invariants.h"
#include "state/aistate.h"

#include "state/forces.h"
#include "state/mapfile.h"
#include "state/setup.h"
#include "state/units.h"

namespace {

// The fixture's scenario: code 50 on map 1, USA against Japan, a conquest, fixed
// placements heading south, escorts sent out, one artillery piece per computer port.
void FixtureScenario() {
  PlayerSide = 1;
  EnemySide = 4;
  MapNumber = 1;
  CurrentScenario.Code = 50;
  CurrentScenario.MapNumber = 1;
  CurrentScenario.TextureRow = 7;
  Objectives[1].Kind = 1;
  CurrentScenario.FixedPlacements[1] = {43, 10, 3};
  CurrentScenario.FixedPlacements[2] = {53, 12, 4};
  CurrentScenario.FixedPlacements[3] = {43, 10, 3};  // taken by the first: one column east
  CurrentScenario.FixedPlacements[4] = {46, 5, 5};   // no such unit: skipped
  CurrentScenario.FixedHeading = 2;
  CurrentScenario.AiClassSelector1 = 120;  // types 20..29
  CurrentScenario.SpecialShipType1 = 43;
  CurrentScenario.SpecialShipName1 = "USS FIRST";
  CurrentScenario.SpecialShipType2 = 153;
  CurrentScenario.SpecialShipName2 = "TONE";
  CurrentScenario.EnemyPortBonus = 100;
  CurrentScenario.EnemyPortBonusVariety = 3;
}

u8 textureRowLoaded = 0;

struct Spot {
  i32 x = 0, y = 0;
};

// `count` computer groups of one new ship of `type` each, still in the home area (zone 2).
void OneShipGroups(u8 count, u8 type) {
  for (u8 g = 1; g <= count; ++g) {
    const u16 id = static_cast<u16>(EnemyUnitBase + g);
    ASSERT_TRUE(CreateUnit(id, type, g));
    AiGroups[g].Ships[1] = id;
    AiGroups[g].ShipCount = 1;
    AiGroups[g].Zone = 2;
  }
  AiGroupCount = count;
  EnemyShipCount = count;
}

}  // namespace

using MissionSetUp = GameStateTest;

TEST_F(MissionSetUp, FixtureMapIsSetUpCellByCell) {
  FixtureScenario();
  MissionOutcome = 3;  // the grade of a previous mission
  LoadTextureRowHook = [](u8 row) { textureRowLoaded = row; };
  SetUpMission();
  SpawnPortArtillery(CurrentScenario.EnemyPortBonus, CurrentScenario.EnemyPortBonusVariety);
  LoadTextureRowHook = nullptr;

  EXPECT_EQ(MissionOutcome, 0);
  EXPECT_EQ(textureRowLoaded, 7);
  EXPECT_EQ(GNOBROD, 4);
  EXPECT_EQ(AiGroupCount, 4);

  // Fixed placements: heading south, sterns north of their bows.
  EXPECT_EQ(GM(10, 3), 60001);
  EXPECT_EQ(GM(11, 3), 60002);
  EXPECT_EQ(GM(12, 4), 60003);
  EXPECT_EQ(GM(12, 3), 60103);
  EXPECT_EQ(OBJ[60003].Heading, 2);
  // The home area they left is sea again.
  for (i32 x = 2; x <= 3; ++x)
    for (i32 y = 2; y <= 4; ++y) EXPECT_EQ(GM(x, y), 0) << x << "," << y;

  // The player's aircraft on the one land cell near its port (port 2).
  EXPECT_EQ(GM(3, 15), 60004);
  EXPECT_EQ(OBJ[60004].ZONA, 2);
  EXPECT_EQ(OBJ[60004].Heading, 6);

  // Escort group 1 went to zone 5, within reach of its centre (8, 11), south-facing.
  for (u16 id : {60201, 60202, 60203}) {
    EXPECT_EQ(OBJ[id].ZONA, 5) << id;
    EXPECT_EQ(OBJ[id].STANJE, AiStateReplan) << id;
    EXPECT_LE(std::abs(OBJ[id].X - 8), 4) << id;
    EXPECT_LE(std::abs(OBJ[id].Y - 11), 4) << id;
  }
  EXPECT_EQ(AiGroups[1].Zone, 5);
  // The cruiser group garrisons the port zone: first free cell of its walk, going to port.
  EXPECT_EQ(GM(15, 9), 60204);
  EXPECT_EQ(GM(15, 8), 60304);
  EXPECT_EQ(OBJ[60204].STANJE, AiStateToPort);
  EXPECT_EQ(OBJ[60204].ZONA, 6);
  EXPECT_EQ(AiGroups[2].Zone, 6);
  // The submarine stays in the home area (heading west: columns 21 and 22 of row 3, the
  // cruiser having taken row 4).
  EXPECT_EQ(OBJ[60206].STANJE, AiStateNone);
  EXPECT_EQ(OBJ[60206].X, 22);
  EXPECT_EQ(OBJ[60206].Y, 3);
  EXPECT_EQ(OBJ[60206].Heading, 4);
  // The aircraft and the artillery share the two land cells by the computer's port.
  const std::set<MapCell> byPort = {GM(20, 13), GM(20, 14)};
  EXPECT_TRUE(byPort.count(60205));
  EXPECT_EQ(EnemyShipCount, 7);
  EXPECT_TRUE(byPort.count(60207));
  EXPECT_TRUE(OBJ[60207].TIP == 100 || OBJ[60207].TIP == 103 || OBJ[60207].TIP == 106);
  EXPECT_TRUE(OBJ[60207].IME.empty());

  EXPECT_EQ(OBJ[60001].IME.str(), "USS FIRST");
  EXPECT_EQ(OBJ[60204].IME.str(), "TONE");
  EXPECT_TRUE(SetUpNotes.empty()) << SetUpNotes[0];

  const auto faults = SetUpInvariantFaults();
  EXPECT_TRUE(faults.empty()) << faults[0];
}

TEST_F(MissionSetUp, SelectorsZeroKeepGroupsHomeAndNoPortLeavesAircraftOut) {
  FixtureScenario();
  CurrentScenario.AiClassSelector1 = 0;
  Objectives[1].Kind = 3;  // no garrisons either
  SetUpMission();
  for (u16 id : {60201, 60202, 60203, 60204}) EXPECT_EQ(OBJ[id].STANJE, AiStateNone) << id;
  EXPECT_TRUE(SetUpInvariantFaults().empty());

  // Ports whose surroundings hold no free land: aircraft are left out and it is said.
  SetUp();
  FixtureScenario();
  clock_.SetStep(0);
  SetUpMission();
  ClearMap();  // keep the units, lose the land: re-run only the aircraft step
  ASSERT_TRUE(LoadMapFile(1).Ok);
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 y = 1; y <= MapHeight; ++y)
      if (GM(x, y) >= 37000 && GM(x, y) < 60000) GM(x, y) = 0;
  ClearSetUpNotes();
  OBJ[60004].X = OBJ[60205].X = 0;
  PlaceStartingAircraft();
  EXPECT_EQ(OBJ[60004].Active, 0);
  EXPECT_EQ(OBJ[60205].Active, 0);
  EXPECT_EQ(SetUpNotes.size(), 2u);
  SpawnPortArtillery(300, 3);  // no land either: every piece is dropped
  EXPECT_EQ(EnemyShipCount, 6);

  // A plane left out while it stands on the map (on a fixed place) leaves its cell as it
  // found it; a ship placed on top of it stays.
  OBJ[60004] = UnitRecord{};
  OBJ[60004].Active = 1;
  OBJ[60004].TIP = 83;
  PutUnitOnCell(60004, 6, 6, 0);
  PutUnitOnCell(60001, 6, 6, 0);
  ClearSetUpNotes();
  PlaceStartingAircraft();
  EXPECT_EQ(OBJ[60004].Active, 0);
  EXPECT_EQ(GM(6, 6), 60001);
  EXPECT_EQ(OBJ[60001].POZADINA, 0);
}

TEST_F(MissionSetUp, DistributionFillsLargeZonesEvenly) {
  // Six candidate groups, three large zones, a port zone and a zone number the map leaves
  // out: two groups per large zone.
  OpenSea();
  MapWidth = MapHeight = 60;
  EnemySide = 4;
  ZoneCount = 5;
  const u8 corners[4][3] = {{10, 5, 5}, {10, 25, 5}, {10, 45, 5}, {6, 45, 30}};
  for (int z = 0; z < 4; ++z) {
    AiZones[5 + z].Size = corners[z][0];
    AiZones[5 + z].X0 = corners[z][1];
    AiZones[5 + z].Y0 = corners[z][2];
  }
  HomeArea(2, 4, 5, 40, 0);
  OneShipGroups(6, 43);
  CurrentScenario.AiClassSelector1 = 210;
  clock_.SetStep(0);  // the draws must end on a frozen clock too
  DistributeAiGroups();
  int perZone[27] = {};
  for (u8 g = 1; g <= 6; ++g) perZone[AiGroups[g].Zone]++;
  EXPECT_EQ(perZone[5], 2);
  EXPECT_EQ(perZone[6], 2);
  EXPECT_EQ(perZone[7], 2);
  EXPECT_EQ(perZone[8], 0);
  EXPECT_EQ(perZone[9], 0);
}

TEST_F(MissionSetUp, PortArtilleryKeepsToTheComputersSlots) {
  OpenSea();
  Ports[0].X = 1;
  Ports[1] = {10, 10, 2, 2, 0, 1, 0};
  for (i32 x = 7; x <= 13; ++x)
    for (i32 y = 7; y <= 13; ++y)
      if (x != 10 || y != 10) GM(x, y) = 37000;
  EnemyShipCount = 98;
  SpawnPortArtillery(500, 1);
  EXPECT_EQ(EnemyShipCount, 100);
  EXPECT_EQ(OBJ[60299].TIP, 100);
  EXPECT_EQ(OBJ[60300].TIP, 100);
  EXPECT_EQ(SetUpNotes.size(), 1u);
}

TEST_F(MissionSetUp, AircraftTakenAlongLeaveNoTraceOnTheCellsTheyLeft) {
  // An aircraft as the second type of a distributed group and of a garrison group, and a
  // player's aircraft on a fixed place: each stands on the map before the aircraft step
  // sends it to its port.
  const std::string dir = CopyFixture();
  std::ifstream in(dir + "/BAZE/TAKT.TXT");
  std::string takt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string computer = "0 20 2 43 1   53 1 0 0   80 1 0 0   13 1 0 0";
  ASSERT_NE(takt.find(computer), std::string::npos);
  takt.replace(takt.find(computer), computer.size(), "0 20 2 80 1   53 1 80 1   13 1 0 0   0 0 0 0");
  WriteText(dir + "/BAZE/TAKT.TXT", takt);
  FixtureScenario();
  CurrentScenario.FixedPlacements[4] = {83, 6, 6};
  SetUpMission();
  EXPECT_EQ(AiGroups[1].Zone, 5);
  EXPECT_EQ(AiGroups[2].Zone, 6);
  for (u16 id : {60203, 60205}) {
    EXPECT_EQ(OBJ[id].TIP, 80) << id;
    EXPECT_EQ(OBJ[id].ZONA, 1) << id;  // the computer's one port
  }
  EXPECT_EQ(OBJ[60004].ZONA, 2);
  EXPECT_TRUE(SetUpNotes.empty()) << SetUpNotes[0];
  const auto faults = SetUpInvariantFaults();
  EXPECT_TRUE(faults.empty()) << faults[0];
}

// A fixed placement shifted onto a cell that a unit holds stands on that unit; when the unit
// below moves on (here the plane to its port), the one on top stays on the map.
TEST_F(MissionSetUp, AUnitStackedByAFixedPlacementStaysWhenTheOneBelowLeaves) {
  FixtureScenario();
  CurrentScenario.FixedPlacements[2] = {83, 11, 3};  // the plane takes the cell east of the first
  CurrentScenario.FixedPlacements[4] = {53, 12, 4};
  SetUpMission();
  EXPECT_EQ(GM(10, 3), 60001);
  EXPECT_EQ(GM(11, 3), 60002);  // shifted onto the plane, still there after it flew off
  EXPECT_EQ(OBJ[60002].X, 11);
  EXPECT_EQ(OBJ[60002].POZADINA, 0);  // and covering the sea the plane gave back
  EXPECT_EQ(GM(3, 15), 60004);
  const auto faults = SetUpInvariantFaults();
  EXPECT_TRUE(faults.empty()) << faults[0];
}

TEST_F(MissionSetUp, GarrisonShipsWalkTheirRowsFromTheZoneCorner) {
  struct Case {
    const char* what;
    u8 kind;                      // of the first objective
    std::array<u8, 4> types;      // 0: no ship in that slot
    std::vector<Spot> land;       // cells made land first
    std::array<Spot, 4> want;     // (0, 0): the ship found no cell and stays home
  };
  const Case cases[] = {
      {"the four start cells", 1, {43, 43, 43, 43}, {}, {{{11, 11}, {14, 11}, {11, 14}, {14, 14}}}},
      {"blocked starts walk east, west, east, west", 2, {43, 43, 43, 43},
       {{11, 11}, {14, 11}, {11, 14}, {12, 14}, {14, 14}},
       {{{12, 11}, {13, 11}, {13, 14}, {10, 14}}}},  // the fourth walks past the third
      {"a two-cell ship needs the cell north of it", 1, {53, 53, 0, 0}, {{11, 10}, {12, 10}},
       {{{13, 11}, {14, 11}, {}, {}}}},
      {"type 47 and above need the north cell too", 1, {48, 43, 0, 0}, {{11, 10}}, {{{12, 11}, {14, 11}, {}, {}}}},
      {"a row without a free cell to the map edge", 1, {43, 0, 0, 0},
       {{11, 11}, {12, 11}, {13, 11}, {14, 11}, {15, 11}, {16, 11}, {17, 11}, {18, 11}, {19, 11}, {20, 11}},
       {{{}, {}, {}, {}}}},
  };
  for (const Case& c : cases) {
    SetUp();
    OpenSea();
    MapWidth = 20;
    EnemySide = 4;
    ZoneCount = 2;
    HomeArea(2, 4, 2, 25, 0);
    AiZones[6].Size = 6;
    AiZones[6].X0 = 10;
    AiZones[6].Y0 = 10;
    Objectives[1].Kind = c.kind;
    for (const Spot& s : c.land) GM(s.x, s.y) = 37000;
    GroupRecord& group = AiGroups[1];
    for (long slot = 1; slot <= 4; ++slot) {
      const u8 type = c.types[slot - 1];
      if (type == 0) continue;
      const u16 id = static_cast<u16>(60200 + slot);
      ASSERT_TRUE(CreateUnit(id, type, 1)) << c.what;
      group.Ships[slot] = id;
      ++group.ShipCount;
    }
    group.Zone = 6;
    PlaceGroupAtZonePort(1);
    for (long slot = 1; slot <= 4; ++slot) {
      if (c.types[slot - 1] == 0) continue;
      const u16 id = static_cast<u16>(60200 + slot);
      const Spot want = c.want[slot - 1];
      const UnitRecord& u = OBJ[id];
      EXPECT_EQ(u.ZONA, 6) << c.what << " ship " << slot;
      EXPECT_EQ(u.STANJE, c.kind == 1 ? AiStateToPort : AiStateReplan) << c.what << " ship " << slot;
      if (want.x == 0) {
        EXPECT_GE(u.Y, 25) << c.what << " ship " << slot << " should stay home";
        continue;
      }
      EXPECT_EQ(u.X, want.x) << c.what << " ship " << slot;
      EXPECT_EQ(u.Y, want.y) << c.what << " ship " << slot;
      EXPECT_EQ(u.Heading, 2) << c.what;
      if (IsTwoCellType(u.TIP)) {
        EXPECT_EQ(GM(want.x, want.y - 1), id + 100) << c.what;
      }
    }
    if (c.want[0].x == 0) {
      EXPECT_EQ(SetUpNotes.size(), 1u) << c.what;
    }
  }
}

TEST_F(MissionSetUp, PortArtilleryDrawsTheExtraPieceAndTheKind) {
  // One computer port amid land. The extra piece comes when one draw of 0..100 is at most
  // bonus mod 100: a seed that makes that draw d decides it.
  auto seedForDraw = [](i32 d) {
    for (u32 s = 0;; ++s) {
      RandSeed = s;
      if (Random(101) == d) return s;
    }
  };
  auto pieces = [&](u16 bonus, u16 variety, u32 seed) {
    OpenSea();
    for (i32 x = 5; x <= 15; ++x)
      for (i32 y = 5; y <= 15; ++y) GM(x, y) = 37000;
    Ports[0].X = 2;
    Ports[1] = {10, 10, 2, 2, 0, 1, 0};
    Ports[2] = {20, 20, 1, 2, 0, 1, 0};  // the player's: no artillery
    for (u16 id = 60201; id <= 60210; ++id) OBJ[id] = UnitRecord{};
    EnemyShipCount = 0;
    RandSeed = seed;
    SpawnPortArtillery(bonus, variety);
    return static_cast<int>(EnemyShipCount);
  };
  struct Case {
    u16 bonus;
    i32 draw;
    int want;
  };
  const Case cases[] = {{100, 0, 2}, {100, 1, 1}, {170, 70, 2}, {170, 71, 1}, {199, 99, 2}, {199, 100, 1}, {50, 50, 1}, {50, 51, 0}, {300, 100, 3}};
  for (const Case& c : cases) EXPECT_EQ(pieces(c.bonus, 1, seedForDraw(c.draw)), c.want) << c.bonus << " draw " << c.draw;

  std::set<u8> kinds;
  for (u32 i = 0; i < 200; ++i) {
    clock_.Set(i * 7919);
    const int n = pieces(300, 3, i * 104729);
    for (int k = 1; k <= n; ++k) kinds.insert(OBJ[60200 + k].TIP);
  }
  EXPECT_EQ(kinds, (std::set<u8>{100, 103, 106}));
  pieces(300, 1, 7);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(OBJ[60200 + k].TIP, 100);
}

TEST_F(MissionSetUp, ASinglePlayableZoneTakesEveryGroupAndScattersWider) {
  int widest = 0;
  for (int run = 0; run < 40; ++run) {
    SetUp();
    OpenSea();
    MapWidth = MapHeight = 40;
    EnemySide = 4;
    ZoneCount = 1;
    AiZones[5].Size = 6;  // even a port-sized zone, when it is the only one
    AiZones[5].X0 = AiZones[5].Y0 = 15;  // centre (18, 18)
    HomeArea(2, 4, 2, 30, 0);
    CurrentScenario.AiClassSelector1 = 143;
    clock_.Set(run * 7919);
    OneShipGroups(5, 43);
    DistributeAiGroups();
    for (u8 g = 1; g <= 5; ++g) {
      const UnitRecord& u = OBJ[60200 + g];
      ASSERT_EQ(AiGroups[g].Zone, 5);
      const int off = std::max(std::abs(u.X - 18), std::abs(u.Y - 18));
      ASSERT_LE(off, 5);
      widest = std::max(widest, off);
    }
  }
  EXPECT_EQ(widest, 5);
}

// A single playable zone of no size (the map does not describe it) takes no group: they stay
// in their home area, and the set-up notes say why.
TEST_F(MissionSetUp, ASingleZoneOfNoSizeTakesNoGroup) {
  OpenSea();
  MapWidth = MapHeight = 40;
  EnemySide = 4;
  ZoneCount = 1;
  HomeArea(2, 4, 2, 30, 0);
  CurrentScenario.AiClassSelector1 = 143;
  OneShipGroups(3, 43);
  DistributeAiGroups();
  for (u8 g = 1; g <= 3; ++g) {
    EXPECT_EQ(AiGroups[g].Zone, 2);
    EXPECT_EQ(OBJ[60200 + g].ZONA, 0);
    EXPECT_GE(OBJ[60200 + g].Y, 30);  // still in the home area
  }
  ASSERT_EQ(SetUpNotes.size(), 1u);
  EXPECT_NE(SetUpNotes[0].find("no playable zone"), std::string::npos) << SetUpNotes[0];
}

TEST_F(MissionSetUp, TheFirstAircraftOfASideTakeDistinctPorts) {
  OpenSea();
  Ports[0].X = 4;
  const Spot at[4] = {{5, 5}, {15, 5}, {25, 5}, {15, 20}};
  for (int p = 0; p < 4; ++p) {
    Ports[p + 1] = {static_cast<u8>(at[p].x), static_cast<u8>(at[p].y), p == 3 ? u8{2} : u8{1}, 2, 0, 1, 0};
    for (i32 x = at[p].x - 2; x <= at[p].x + 2; ++x) GM(x, at[p].y + 1) = 37000;  // land south of each port
  }
  for (int run = 0; run < 20; ++run) {
    clock_.Set(run * 104729);
    for (u16 id = 60001; id <= 60005; ++id) {
      if (OBJ[id].X != 0) GM(OBJ[id].X, OBJ[id].Y) = OBJ[id].POZADINA;
      OBJ[id] = UnitRecord{};
      OBJ[id].Active = 1;
      OBJ[id].TIP = 80;
    }
    GNOBROD = 5;
    PlaceStartingAircraft();
    std::set<u8> firstPorts;
    for (u16 id = 60001; id <= 60005; ++id) {
      ASSERT_NE(OBJ[id].X, 0) << id;
      ASSERT_TRUE(OBJ[id].ZONA >= 1 && OBJ[id].ZONA <= 3) << id;  // the player's own ports only
      if (id <= 60003) firstPorts.insert(OBJ[id].ZONA);
    }
    EXPECT_EQ(firstPorts.size(), 3u) << "run " << run;
  }
  EXPECT_TRUE(SetUpNotes.empty());
}

TEST_F(MissionSetUp, DrawsWithinOneMillisecondStillScatter) {
  // The whole set-up runs within a few milliseconds. A reseed within the millisecond of the
  // last one must not repeat its draw: ships of a zone do not line up cell after cell, and
  // numbered names do not repeat.
  OpenSea();
  MapWidth = MapHeight = 40;
  EnemySide = 4;
  ZoneCount = 1;
  AiZones[5].Size = 18;
  AiZones[5].X0 = AiZones[5].Y0 = 10;
  HomeArea(2, 4, 2, 30, 0);
  CurrentScenario.AiClassSelector1 = 140;
  clock_.SetStep(0);
  OneShipGroups(8, 40);  // no section 40 in the Japanese list: numbered names
  DistributeAiGroups();
  std::set<int> columns, rows;
  std::set<std::string> names;
  for (u16 id = 60201; id <= 60208; ++id) {
    columns.insert(OBJ[id].X);
    rows.insert(OBJ[id].Y);
    names.insert(OBJ[id].IME.str());
  }
  EXPECT_GE(columns.size(), 3u);
  EXPECT_GE(rows.size(), 3u);
  EXPECT_EQ(names.size(), 8u);
}
