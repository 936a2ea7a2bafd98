#include <set>

#include "fixture.h"
#include "state/aigroups.h"
#include "state/mapfile.h"
#include "state/purchaselist.h"
#include "state/units.h"

using UnitCreation = GameStateTest;

struct Spot {
  u8 x, y;
};

TEST_F(UnitCreation, HomeAreaPlacementFollowsColumnsRowsAndHeading) {
  struct Case {
    const char* what;
    u8 heading;
    u8 type;
    int count;
    std::vector<std::pair<Spot, Spot>> bowStern;  // stern x 0: one-cell unit
  };
  const Case cases[] = {
      {"two-cell heading east", 0, 53, 2, {{{4, 10}, {3, 10}}, {{4, 11}, {3, 11}}}},
      {"two-cell heading west", 4, 53, 1, {{{7, 10}, {8, 10}}}},
      // a one-cell unit takes (c, y), else (c + 1, y): two per row, six rows, then column c + 2
      {"one-cell fills a column pair", 0, 43, 13,
       {{{3, 10}, {}}, {{4, 10}, {}}, {{3, 11}, {}}, {{4, 11}, {}}, {{3, 12}, {}}, {{4, 12}, {}}, {{3, 13}, {}},
        {{4, 13}, {}}, {{3, 14}, {}}, {{4, 14}, {}}, {{3, 15}, {}}, {{4, 15}, {}}, {{5, 10}, {}}}},
  };
  for (const Case& c : cases) {
    SetUp();
    OpenSea();
    PlayerSide = 1;
    HomeArea(1, 1, 3, 10, c.heading);
    for (int i = 0; i < c.count; ++i) {
      const u16 id = static_cast<u16>(60001 + i);
      ASSERT_TRUE(CreateUnit(id, c.type, 0)) << c.what;
      const auto [bow, stern] = c.bowStern[i];
      EXPECT_EQ(OBJ[id].X, bow.x) << c.what << " unit " << i;
      EXPECT_EQ(OBJ[id].Y, bow.y) << c.what << " unit " << i;
      EXPECT_EQ(OBJ[id].Heading, c.heading) << c.what;
      EXPECT_EQ(GM(bow.x, bow.y), id) << c.what;
      if (stern.x == 0) continue;
      EXPECT_EQ(OBJ[id + 100].X, stern.x) << c.what;
      EXPECT_EQ(GM(stern.x, stern.y), id + 100) << c.what;
      EXPECT_EQ(OBJ[id + 100].TIP, c.type);
      EXPECT_EQ(OBJ[id + 100].BMP, OBJ[id].BMP + 1);
    }
  }
}

TEST_F(UnitCreation, BlockedCellsLandAndFullAreasMoveTheUnitOn) {
  OpenSea();
  PlayerSide = 1;
  HomeArea(1, 1, 3, 10, 0);
  HomeArea(3, 3, 20, 2, 4);  // the ally's area, heading west
  GM(3, 10) = 60050;         // a unit on the first cell: the unit goes right of it
  ASSERT_TRUE(CreateUnit(60001, 43, 0));
  EXPECT_EQ(OBJ[60001].X, 4);
  EXPECT_EQ(OBJ[60001].Y, 10);

  // Own area all land: the ally's area, its first column being 24 for heading west.
  for (i32 x = 3; x <= 9; ++x)
    for (i32 y = 10; y <= 15; ++y) GM(x, y) = 37000;
  ASSERT_TRUE(CreateUnit(60002, 43, 0));
  EXPECT_EQ(OBJ[60002].X, 24);
  EXPECT_EQ(OBJ[60002].Heading, 4);

  // Ally's area blocked in its own columns too: its corner moves four columns inward
  // (west), so the columns tried are 20 (land), then 18.
  for (i32 x = 20; x <= 25; ++x)
    for (i32 y = 2; y <= 7; ++y) GM(x, y) = 37000;
  ASSERT_TRUE(CreateUnit(60003, 53, 0));
  EXPECT_EQ(OBJ[60003].X, 18);
  EXPECT_EQ(OBJ[60003].Y, 2);
  EXPECT_EQ(OBJ[60103].X, 19);
}

TEST_F(UnitCreation, AUnitWithoutAPlaceFreesItsSlotAndSaysSo) {
  MapWidth = MapHeight = 12;
  GM.Fill(0);
  EnemySide = 4;
  HomeArea(2, 4, 10, 9, 0);  // columns 10..15 reach past the 12-column map edge
  for (i32 x = 10; x <= 12; x += 2)
    for (i32 y = 9; y <= 12; ++y) GM(x, y) = 37000;
  EXPECT_FALSE(CreateUnit(60201, 53, 1));
  EXPECT_EQ(OBJ[60201].Active, 0);
  EXPECT_EQ(OBJ[60201].X, 0);
  EXPECT_EQ(EnemyFleetValue, 0);
  ASSERT_EQ(SetUpNotes.size(), 1u);
  EXPECT_NE(SetUpNotes[0].find("60201"), std::string::npos);
  for (i32 x = 1; x <= 12; ++x)
    for (i32 y = 1; y <= 12; ++y) EXPECT_LT(GM(x, y), 60000) << x << "," << y;
}

TEST_F(UnitCreation, AircraftStayOffTheMapAndComputerUnitsAddTheirPrice) {
  OpenSea();
  EnemySide = 4;
  HomeArea(2, 4, 3, 3, 0);
  ASSERT_TRUE(CreateUnit(60201, 80, 3));
  EXPECT_EQ(OBJ[60201].X, 0);
  EXPECT_EQ(OBJ[60201].Active, 1);
  EXPECT_EQ(OBJ[60201].GRUPA, 3);
  EXPECT_EQ(OBJ[60201].VID, 0);
  EXPECT_EQ(EnemyFleetValue, UnitTypes[80].Price);
  EXPECT_FALSE(OBJ[60201].IME.empty());
}

TEST_F(UnitCreation, NamesComeFromTheClassSectionAndRunOutToNumbers) {
  OpenSea();
  PlayerSide = 1;
  HomeArea(1, 1, 3, 3, 0);
  // Section 43 counts its third line (15 names); section 53 does not (10 names); type 78
  // takes the carrier section 73, whose fourth line counts (20 names of 16 characters, cut to 15).
  std::set<std::string> names;
  for (int i = 0; i < 15; ++i) {
    ASSERT_TRUE(CreateUnit(static_cast<u16>(60001 + i), 43, 0));
    names.insert(OBJ[60001 + i].IME.str());
  }
  EXPECT_EQ(names.size(), 15u);
  EXPECT_EQ(*names.rbegin(), "DD 15          ");  // 15 of the field's 16 characters
  CreateUnit(60016, 43, 0);
  EXPECT_EQ(OBJ[60016].IME.view().substr(0, 2), "M-");

  ASSERT_TRUE(CreateUnit(60020, 78, 0));
  EXPECT_EQ(OBJ[60020].IME.view().substr(0, 14), "ESCORT CARRIER");
  EXPECT_EQ(OBJ[60020].IME.size(), 15u);

  GM.Fill(0);  // room in the home area again; the named units stay in play
  clock_.SetStep(0);  // a clock that stands still still ends the draws
  for (int i = 0; i < 11; ++i) CreateUnit(static_cast<u16>(60030 + i), 53, 0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(OBJ[60030 + i].IME.view().substr(0, 3), "CA ") << i;
  EXPECT_EQ(OBJ[60040].IME.view().substr(0, 2), "M-");
}

// Names that fill their 16 characters are held cut to 15, and a name is in use when a unit
// holds it so: "ESCORT CARRIER01".."09" are all "ESCORT CARRIER0" to a unit, and section 20
// has three such names to give before it runs out.
TEST_F(UnitCreation, NamesFillingTheirFieldAreComparedAsTheUnitHoldsThem) {
  OpenSea();
  PlayerSide = 1;
  HomeArea(1, 1, 3, 3, 0);
  std::set<std::string> names;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(CreateUnit(static_cast<u16>(60001 + i), 78, 0));
    names.insert(OBJ[60001 + i].IME.str());
  }
  EXPECT_EQ(names, (std::set<std::string>{"ESCORT CARRIER0", "ESCORT CARRIER1", "ESCORT CARRIER2"}));
  ASSERT_TRUE(CreateUnit(60004, 78, 0));
  EXPECT_EQ(OBJ[60004].IME.view().substr(0, 2), "M-");
}

TEST_F(UnitCreation, MissingNameListOrClassGivesANumberedName) {
  OpenSea();
  PlayerSide = 2;  // the fixture has no German list
  EnemySide = 4;
  HomeArea(1, 2, 3, 3, 0);
  HomeArea(2, 4, 3, 12, 0);
  ASSERT_TRUE(CreateUnit(60001, 43, 0));
  EXPECT_EQ(OBJ[60001].IME.view().substr(0, 2), "M-");
  ASSERT_TRUE(CreateUnit(60201, 46, 1));  // no section 46 in the Japanese list
  EXPECT_EQ(OBJ[60201].IME.view().substr(0, 2), "M-");
}

TEST_F(UnitCreation, FindFreeCellNearWeighsInnerRings) {
  OpenSea();
  EXPECT_EQ(FindFreeCellNear(10, 10, 3), (CellPos{0, 0}));
  GM(11, 10) = 37000;  // ring 1: three entries
  GM(13, 13) = 37000;  // ring 3: one entry
  GM(9, 9) = 60005;    // a unit on land does not count
  int inner = 0, outer = 0;
  for (int i = 0; i < 4000; ++i) {
    clock_.Set(i * 7919);
    const CellPos c = FindFreeCellNear(10, 10, 3);
    (c == CellPos{11, 10} ? inner : outer)++;
    ASSERT_TRUE(c == (CellPos{11, 10}) || c == (CellPos{13, 13}));
  }
  EXPECT_NEAR(static_cast<double>(inner) / (inner + outer), 0.75, 0.04);
  // Cells off the map are never offered.
  MapWidth = MapHeight = 10;
  GM.Fill(0);
  GM(10, 10) = 37000;
  EXPECT_EQ(FindFreeCellNear(10, 10, 3), (CellPos{10, 10}));
}

TEST_F(UnitCreation, PurchasesTakeFreeSlotsUntilNoneIsLeft) {
  OpenSea();
  PlayerSide = 1;
  HomeArea(1, 1, 3, 3, 0);
  for (u16 i = 1; i <= 100; ++i) OBJ[PlayerUnitBase + i].Active = 1;
  OBJ[60007].Active = 0;
  OBJ[60042].Active = 0;
  PurchaseCounts.Fill(0);
  PurchaseCounts[TypeToPurchaseRow(43)] = 2;
  PurchaseCounts[TypeToPurchaseRow(80)] = 1;
  int hints = 0;
  static int* counter = &hints;
  StartAirDeploymentHint = [] { ++*counter; };
  CreatePurchasedUnits();
  StartAirDeploymentHint = nullptr;
  EXPECT_EQ(OBJ[60007].TIP, 43);
  EXPECT_EQ(OBJ[60042].TIP, 43);
  EXPECT_EQ(AirDeploymentMode, 1);
  EXPECT_EQ(hints, 1);
  EXPECT_EQ(GNOBROD, 100);
  EXPECT_EQ(GNOAVION, 0);  // the aircraft found no free slot
}

TEST_F(UnitCreation, ZonesTheMapDoesNotListAreNobodysHome) {
  // The fixture map lists home areas 1 (side 1) and 2 (side 4) only; the loader leaves
  // zones 3 and 4 cleared, with side 1 and no corner.
  ClearMap();
  ASSERT_TRUE(LoadMapFile(1).Ok);
  ASSERT_EQ(AiZones[4].Side, 1);
  ASSERT_EQ(AiZones[4].X0, 0);
  EXPECT_EQ(HomeZoneOfSide(1), 1);
  EXPECT_EQ(HomeZoneOfSide(3), 0);
  PlayerSide = 1;
  ASSERT_TRUE(CreateUnit(60001, 43, 0));
  EXPECT_EQ(OBJ[60001].X, 2);
  EXPECT_EQ(OBJ[60001].Y, 2);
  PlayerSide = 3;  // no home of its own: the ally's
  ASSERT_TRUE(CreateUnit(60002, 43, 0));
  EXPECT_EQ(OBJ[60002].X, 3);
  EXPECT_EQ(OBJ[60002].Y, 2);
}
