#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fixture.h"
#include "opponent/devtext.h"
#include "opponent/groups.h"
#include "state/aigroups.h"
#include "state/aistate.h"

namespace {

using Groups = OpponentTest;

// ---- BuildAiGroups ----

TEST_F(Groups, MembersJoinInIdOrderAndTheGroupStartsInTheComputersHomeArea) {
  EnemySide = 2;
  SetZone(1, 0, 3, 3, 0, 1);
  SetZone(2, 4, 80, 3, 0, 2);
  SetZone(3, 0, 3, 80, 0, 3);
  SetZone(4, 4, 80, 80, 0, 2);  // two home areas of the computer: the last one counts
  ComputerUnit(1, 20, 3);
  ComputerUnit(2, 55, 1);
  ComputerUnit(3, 103, 0);  // port artillery belongs to no group
  ComputerUnit(4, 30, 3);
  ComputerUnit(5, 31, 3).Active = 0;  // lost before a save: keeps a slot, not a ship in play
  AiGroupCount = 3;

  BuildAiGroups();

  EXPECT_EQ(AiGroups[3].ShipCount, 2);
  EXPECT_EQ(AiGroups[3].Ships[1], 60201);
  EXPECT_EQ(AiGroups[3].Ships[2], 60204);
  EXPECT_EQ(AiGroups[3].Ships[3], 60205);
  EXPECT_EQ(AiGroups[3].Ships[4], 0);
  EXPECT_EQ(AiGroups[3].Zone, 4);
  EXPECT_EQ(AiGroups[1].ShipCount, 1);
  EXPECT_EQ(AiGroups[1].Zone, 4);
  EXPECT_EQ(AiGroups[2].ShipCount, 0);
  EXPECT_EQ(AiGroups[2].Zone, 0);
  EXPECT_EQ(AiGroups[2].Sector, 0);
  EXPECT_EQ(OBJ[60203].STANJE, AiStateNone);
}

TEST_F(Groups, AShipWithoutARoomInAGroupHolds) {
  EnemySide = 2;
  for (u8 slot = 1; slot <= 5; ++slot) ComputerUnit(slot, 20, 1);
  ComputerUnit(6, 20, 0);   // names no group
  ComputerUnit(7, 20, 21);  // names a group beyond the table

  BuildAiGroups();

  EXPECT_EQ(AiGroups[1].ShipCount, 4);
  EXPECT_EQ(AiGroups[1].Ships[4], 60204);
  EXPECT_EQ(AiGroups[1].Zone, 0);  // the computer has no home area on this map
  for (u16 id : {60201, 60202, 60203, 60204}) EXPECT_EQ(OBJ[id].STANJE, AiStateNone) << id;
  for (u16 id : {60205, 60206, 60207}) EXPECT_EQ(OBJ[id].STANJE, AiStateHold) << id;
}

// ---- AssignSector ----

// Zone 5 with `count` sectors of the given sizes, all free, lanes along rows 10, 13, 15.
void SectorsOfZone5(std::vector<u8> sizes) {
  ZoneRecord& zone = AiZones[5];
  zone.Size = 24;
  zone.X0 = 10;
  zone.Y0 = 10;
  zone.SectorCount = static_cast<u8>(sizes.size());
  for (long s = 1; s <= zone.SectorCount; ++s) {
    SectorRecord& sector = zone.Sectors[s];
    sector.Kind = 'H';
    sector.VELICINA = sizes[static_cast<size_t>(s - 1)];
    sector.Group = 0;
    for (long l = 1; l <= 3; ++l) {
      LaneRecord& lane = sector.Lanes[l];
      lane.FU = static_cast<u8>(10 + 3 * l);
      lane.EKS0X = 10;
      lane.EKS1X = 33;
      lane.EKS0Y = lane.EKS1Y = lane.FU;
    }
  }
}

// Group 1 in zone 5 made of computer units of these types (slots 1..n).
void Group1Of(std::vector<u8> types) {
  GroupRecord& group = AiGroups[1];
  group.Zone = 5;
  group.ShipCount = static_cast<u8>(types.size());
  for (size_t i = 0; i < types.size(); ++i) {
    const u8 slot = static_cast<u8>(i + 1);
    UnitRecord& unit = ComputerUnit(slot, types[i], 1, static_cast<u8>(12 + i), 12);
    unit.STANJE = AiStateReplan;
    unit.ZONA = 5;
    group.Ships[slot] = unit.Id = static_cast<u16>(EnemyUnitBase + slot);
  }
  AiGroupCount = 1;
}

TEST_F(Groups, LanesFollowTheWeightOfTheGroup) {
  struct Case {
    std::vector<u8> types;
    std::vector<u8> lanes;  // SINA after the assignment; 7 = the old value kept
  };
  const std::vector<Case> cases = {
      {{20}, {1}},
      {{20, 20}, {1, 2}},        // two light ships
      {{20, 55}, {1, 3}},        // a light ship with a cruiser
      {{55, 55}, {1, 3}},
      {{85, 85}, {1, 2}},        // aircraft weigh nothing
      {{20, 20, 20}, {1, 2, 3}},
      {{20, 85, 85}, {1, 7, 7}},  // too light for three lanes: the others keep theirs
  };
  for (const Case& c : cases) {
    SetUp();
    SectorsOfZone5({3, 3});
    Group1Of(c.types);
    for (size_t i = 0; i < c.types.size(); ++i) OBJ[static_cast<u16>(60201 + i)].SINA = 7;

    AssignSector(1);

    ASSERT_NE(AiGroups[1].Sector, 0);
    EXPECT_EQ(AiZones[5].Sectors[AiGroups[1].Sector].Group, 1);
    for (size_t i = 0; i < c.types.size(); ++i)
      EXPECT_EQ(OBJ[static_cast<u16>(60201 + i)].SINA, c.lanes[i]) << "member " << i + 1 << " of case "
                                                                   << int(c.types[0]) << "/" << c.types.size();
  }
}

TEST_F(Groups, AGroupThatNoSectorTakesHoldsAndKeepsItsSector) {
  struct Case {
    const char* what;
    std::vector<u8> sizes;
    std::vector<u8> types;
    u8 takenByOther;  // sector held by group 9, 0 = none
    u8 held;          // sector group 1 holds already, 0 = none
  };
  const std::vector<Case> cases = {
      {"four ships in play", {3, 3, 3}, {20, 20, 20, 20}, 0, 3},
      {"every sector too small", {0, 1, 2}, {20, 20, 20}, 0, 3},
      {"the only big sector taken", {3, 1, 0}, {20, 20}, 1, 3},
      {"a zone without sectors", {}, {20}, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    SectorsOfZone5(c.sizes);
    Group1Of(c.types);
    if (c.takenByOther != 0) AiZones[5].Sectors[c.takenByOther].Group = 9;
    if (c.held != 0) AiZones[5].Sectors[c.held].Group = 1;
    AiGroups[1].Sector = c.held;

    AssignSector(1);

    for (size_t i = 0; i < c.types.size(); ++i)
      EXPECT_EQ(OBJ[static_cast<u16>(60201 + i)].STANJE, AiStateHold) << c.what;
    EXPECT_EQ(AiGroups[1].Sector, c.held) << c.what;
    if (c.held != 0) {
      EXPECT_EQ(AiZones[5].Sectors[c.held].Group, 1) << c.what;
    }
  }
}

TEST_F(Groups, TheNewSectorIsDrawnAmongTheFreeSectorsThatFitAndTheOldOneIsFreed) {
  std::set<u8> drawn;
  for (u32 start = 0; start < 300; ++start) {
    SetUp();
    clock.Set(start * 7919);
    SectorsOfZone5({3, 1, 2, 2, 3, 0});
    Group1Of({20, 20});
    AiZones[5].Sectors[1].Group = 9;  // another group's
    AiGroups[1].Sector = 3;           // freed before the draw, so it may come again
    AiZones[5].Sectors[3].Group = 1;

    AssignSector(1);

    const u8 s = AiGroups[1].Sector;
    drawn.insert(s);
    EXPECT_EQ(AiZones[5].Sectors[s].Group, 1);
    for (long other = 1; other <= 6; ++other) {
      if (other != s) {
        EXPECT_NE(AiZones[5].Sectors[other].Group, 1) << other;
      }
    }
    EXPECT_EQ(AiZones[5].Sectors[1].Group, 9);
  }
  EXPECT_EQ(drawn, (std::set<u8>{3, 4, 5}));
}

TEST_F(Groups, TheSectorDrawEndsWithAFrozenClock) {
  clock.SetStep(0);
  std::vector<u8> sizes(30, 0);
  sizes[22] = 3;  // one fitting sector among thirty
  SectorsOfZone5(sizes);
  Group1Of({20});

  AssignSector(1);

  EXPECT_EQ(AiGroups[1].Sector, 23);
}

TEST_F(Groups, AGroupWithoutAZoneUsesTheZoneOfItsFirstShip) {
  static std::vector<std::string> shown;
  DeveloperTextShown = [](const std::string& text) { shown.push_back(text); };
  for (u8 final : {1, 0}) {
    SetUp();
    shown.clear();
    GFINALE = final;
    SectorsOfZone5({3});
    Group1Of({20});
    AiGroups[1].Zone = 0;

    AssignSector(1);
    SendGroupToLanes(1);

    EXPECT_EQ(AiGroups[1].Zone, 0);
    EXPECT_EQ(AiGroups[1].Sector, 1);
    EXPECT_EQ(OBJ[60201].STANJE, AiStateToLane);
    EXPECT_EQ(OBJ[60201].X3, 33);
    EXPECT_EQ(shown.size(), final == 0 ? 1u : 0u);
  }
  EXPECT_EQ(shown.at(0), "MZ40 GRuSEKT;DODELA SKTORA GRUPI KORISTI STARU ZONU;ISKORISTICU BROJ ZONJE IZ SAMOG OBJ");
  DeveloperTextShown = nullptr;

  SetUp();  // an empty group with no zone at all is left alone
  AssignSector(2);
  SendGroupToLanes(2);
  EXPECT_EQ(AiGroups[2].Sector, 0);
}

// ---- SendGroupToLanes ----

TEST_F(Groups, EveryShipSailsToTheFarEndOfItsLane) {
  SectorsOfZone5({3, 3});
  Group1Of({20, 20, 20, 20});
  AiGroups[1].Sector = 2;
  LaneRecord& lane1 = AiZones[5].Sectors[2].Lanes[1];
  lane1 = LaneRecord{10, 10, 10, 30, 10, 3};
  AiZones[5].Sectors[2].Lanes[2] = LaneRecord{13, 12, 13, 20, 13, 2};
  struct Member {
    u8 x, y, lane, state, passes;
  };
  const Member before[4] = {
      {26, 11, 1, AiStateReplan, 5},  // nearer the second end: goes to the first
      {13, 14, 2, AiStatePatrol, 100},  // nearer the first end: goes to the second
      {20, 10, 1, AiStateHold, 0},    // exactly between: the first end; keeps holding
      {40, 40, 0, AiStateReplan, 0},  // never had a lane: takes the lane of slot 4
  };
  for (u8 i = 0; i < 4; ++i) {
    UnitRecord& unit = OBJ[static_cast<u16>(60201 + i)];
    GM(unit.X, unit.Y) = 0;
    unit.X = before[i].x;
    unit.Y = before[i].y;
    unit.SINA = before[i].lane;
    unit.STANJE = before[i].state;
    unit.LanePasses = before[i].passes;
  }

  SendGroupToLanes(1);

  struct After {
    u8 x3, y3, state, lane;
  };
  const After after[4] = {{10, 10, AiStateToLane, 1},
                          {20, 13, AiStateToLane, 2},
                          {10, 10, AiStateHold, 1},
                          {10, 10, AiStateToLane, 1}};
  for (u8 i = 0; i < 4; ++i) {
    const UnitRecord& unit = OBJ[static_cast<u16>(60201 + i)];
    EXPECT_EQ(unit.X3, after[i].x3) << "member " << i + 1;
    EXPECT_EQ(unit.Y3, after[i].y3) << "member " << i + 1;
    EXPECT_EQ(unit.STANJE, after[i].state) << "member " << i + 1;
    EXPECT_EQ(unit.SINA, after[i].lane) << "member " << i + 1;
    EXPECT_EQ(unit.SEKTOR, 2) << "member " << i + 1;
    EXPECT_EQ(unit.LanePasses, 0) << "member " << i + 1;
  }
}

TEST_F(Groups, AGroupWithoutASectorIsNotSent) {
  SectorsOfZone5({3});
  Group1Of({20});
  OBJ[60201].X3 = 44;

  SendGroupToLanes(1);

  EXPECT_EQ(OBJ[60201].STANJE, AiStateReplan);
  EXPECT_EQ(OBJ[60201].X3, 44);
}

}  // namespace

namespace {

TEST_F(Groups, AShipWhoseLaneHasNoWaterTakesALaneThatHas) {
  SectorsOfZone5({2});
  AiZones[5].Sectors[1].Lanes[1] = LaneRecord{10, 0, 0, 0, 0, 1};  // a row of land only
  Group1Of({20, 20});

  AssignSector(1);
  SendGroupToLanes(1);

  EXPECT_EQ(OBJ[60201].SINA, 2);
  EXPECT_EQ(OBJ[60201].X3, 33);
  EXPECT_EQ(OBJ[60201].Y3, 16);
  EXPECT_EQ(OBJ[60202].SINA, 2);
  EXPECT_EQ(OBJ[60202].STANJE, AiStateToLane);
}

}  // namespace
