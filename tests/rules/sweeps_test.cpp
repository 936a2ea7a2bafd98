/*
 * Exercises the sweep a unit makes: which units it lists in AODSTREL, how it marks the map, and
 * how that list is then ordered for firing or recorded in AGONIC. The sweep tests place units,
 * call SweepAroundUnit with true to search or false to clear, and read the result back from global
 * state and the recording screen. Both lists keep their count in slot 0 and their entries from
 * slot 1. A cell with a unit on it holds the unit's id in GM, so its search marks are kept in that
 * unit's POZADINA instead.
 */
#include <vector>

#include "combat_fixture.h"
#include "rules/fire.h"
#include "rules/sweeps.h"

namespace {

using Sweeps = CombatField;

std::vector<u16> Contacts() {
  std::vector<u16> out;
  for (long i = 1; i <= AODSTREL[0]; ++i) out.push_back(AODSTREL[i]);
  return out;
}

}  // namespace

// Who lists whom: sonar for submarines, the air-detection set (and 72, 82) for aircraft,
// and a submarine never sees port artillery.
TEST_F(Sweeps, DetectionRulesDecideWhatASweepLists) {
  struct Case {
    u8 sweeper, target;
    bool listed;
  };
  const Case cases[] = {
      {43, 10, true},  {50, 10, false}, {30, 13, true},                                    // sonar
      {70, 80, true},  {72, 86, true},  {82, 80, true},  {84, 80, false}, {50, 80, false},  // air
      {13, 10, false}, {13, 80, false}, {13, 100, false}, {13, 50, true}, {13, 2, true},   // submarine
      {80, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sweeper) + " sweeps " + std::to_string(c.target));
    // Each case starts afresh, because the sweep before it leaves contacts, visibility and map
    // marks behind.
    SetUp();
    Place(60001, c.sweeper, 10, 10);
    OBJ[60001].Range = 5;
    Place(60201, c.target, 11, 10);
    SweepAroundUnit(60001, true);
    EXPECT_EQ(Contacts(), c.listed ? std::vector<u16>{60201} : std::vector<u16>{});
    EXPECT_EQ(OBJ[60201].VID, c.listed ? 1 : 0);
    EXPECT_EQ(CanFireAt(60001, 60201), c.listed);
  }
}

TEST_F(Sweeps, AShipWithOnlyItsSternInThePatternIsListedOnceUnderItsBow) {
  Place(60001, 43, 10, 10);
  // This range reaches the stern three cells east but not the bow at (14, 10). The stern's id is
  // the bow's plus 100, and the list must hold the bow's id, 60201, not 60301.
  OBJ[60001].Range = 5;
  Place(60201, 53, 14, 10, 0);  // stern west of the bow, at (13, 10)
  ASSERT_EQ(GM(13, 10), 60301);
  SweepAroundUnit(60001, true);
  EXPECT_EQ(Contacts(), std::vector<u16>{60201});
  EXPECT_EQ(OBJ[60201].VID, 1);
  EXPECT_EQ(OBJ[60301].VID, 1);
}

TEST_F(Sweeps, ASweepListsTheFirstTwentyFoundRowByRow) {
  Place(60001, 40, 10, 10);
  OBJ[60001].Range = 4;  // the 5 x 5 square
  std::vector<u16> expected;
  u16 id = 60201;
  // The square has 24 cells around the sweeper, and 21 of them are filled, one more than the list
  // takes. Ids rise in scan order, so 60220 on (8, 12) is the last one expected and 60221 on (9,
  // 12) is left out.
  for (u8 y = 8; y <= 12 && id <= 60221; ++y)
    for (u8 x = 8; x <= 12 && id <= 60221; ++x) {
      if (x == 10 && y == 10) continue;
      if (id <= 60220) expected.push_back(id);
      Place(id++, 40, x, y);
    }
  SweepAroundUnit(60001, true);
  EXPECT_EQ(Contacts(), expected);
}

TEST_F(Sweeps, AComputerAircraftSweepsAroundItsStrikeCell) {
  Place(60201, 86, 5, 5);
  OBJ[60201].X3 = 20;
  OBJ[60201].Y3 = 20;
  OBJ[60201].PALJBA = 0;
  // Each ship lies one cell east of a possible centre, 60001 beside the aircraft and 60002 beside
  // its strike cell, so the list shows which centre was used.
  Place(60001, 50, 6, 5);
  Place(60002, 50, 21, 20);
  SweepAroundUnit(60201, true);
  EXPECT_EQ(Contacts(), std::vector<u16>{60002});
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::RedrawCell).empty());  // computers mark nothing
}

// old state, observer, land -> new state; the highlight goes, the overlay count stays.
TEST_F(Sweeps, MarkingRaisesTheSearchStateByTheObserver) {
  struct Case {
    u8 old, observer;
    bool land;
    u8 expected;
  };
  // State 4 joins 2 and 3: a sonar observer raises 3 to 4, and an aircraft over land raises 2 to
  // 4. A weaker observer never lowers a state, as 2 stays 2 under type 60.
  const Case cases[] = {
      {0, 50, false, 1}, {0, 30, false, 2}, {2, 60, false, 2}, {1, 43, false, 2}, {4, 50, false, 4},
      {0, 80, true, 3},  {2, 80, true, 4},  {3, 30, false, 4}, {3, 80, true, 3},  {1, 80, true, 3},
      {0, 80, false, 1}, {0, 50, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.old) + " by " + std::to_string(c.observer));
    SetUp();
    const i32 k = c.land ? 370 : 0;
    Place(60001, c.observer, 3, 3);
    // The tens digit holds the search state, plus 5 while highlighted, and the last digit the
    // overlay count. Old state 2 on land is 37071 and becomes 37041 once an aircraft has marked
    // it.
    GM(5, 5) = static_cast<MapCell>(k * 100 + (5 + c.old) * 10 + 1);  // highlighted
    MarkSearchedCell(5, 5, GM(5, 5), 60001);
    EXPECT_EQ(GM(5, 5), k * 100 + c.expected * 10 + 1);
  }
}

TEST_F(Sweeps, AUnitsCellIsMarkedInWhatItCovers) {
  Place(60001, 30, 10, 10);
  Place(60002, 50, 11, 10);
  SweepAroundUnit(60001, true);
  EXPECT_EQ(GM(11, 10), 60002);
  // 20 is search state 2 in the tens digit over plain sea. The sweeper's own cell gets the same
  // mark.
  EXPECT_EQ(OBJ[60002].POZADINA, 20);
  EXPECT_EQ(OBJ[60001].POZADINA, 20);
  EXPECT_EQ(ShowRangeCircle, 1);
  // A battleship after the frigate: sonar marks stay.
  Place(60003, 60, 10, 11);
  SweepAroundUnit(60003, true);
  EXPECT_EQ(OBJ[60002].POZADINA, 20);
}

TEST_F(Sweeps, TheClearingSweepKeepsPictureAndOverlaysOnly) {
  Place(60001, 50, 10, 10);
  // This makes 4261, where the 6 is the highlight's 5 plus search state 1. Clearing must drop that
  // digit alone and leave 4201.
  GM(11, 10) = 4200 + 6 * 10 + 1;  // sector line, highlighted, searched, one overlay part
  GM(10, 11) = 37000 + 3 * 10;
  // The searching sweep goes first so that the clearing one has marks to remove, including the one
  // under the sweeper itself.
  SweepAroundUnit(60001, true);
  SweepAroundUnit(60001, false);
  EXPECT_EQ(GM(11, 10), 4201);
  EXPECT_EQ(GM(10, 11), 37000);
  EXPECT_EQ(OBJ[60001].POZADINA, 0);
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::InsertReportLine).empty());
}

TEST_F(Sweeps, NewContactsAreShownAndReportedOnce) {
  Place(60001, 43, 10, 10);
  OBJ[60001].Range = 5;
  GMARKobj = 60001;
  Place(60201, 53, 12, 10, 0);
  // The spaces around the name must be gone in the report line, which puts the class prefix before
  // it.
  OBJ[60201].IME = "  Ares ";
  SweepAroundUnit(60001, true);
  EXPECT_EQ(screen.ReportLines(), std::vector<std::string>{"New contact: CR Ares"});
  EXPECT_EQ(NewContactReported, 1);
  EXPECT_EQ(OBJ[60301].VID, 1);
  const std::vector<ScreenCall> minimap = screen.CallsOf(ScreenCallKind::UpdateMinimapCell);
  // This guards the index below: with fewer than two calls, size() - 2 would wrap to a huge
  // unsigned value. The last two calls are the bow's cell and then the stern's.
  ASSERT_GE(minimap.size(), 2u);
  EXPECT_EQ(minimap[minimap.size() - 2], (ScreenCall{ScreenCallKind::UpdateMinimapCell, 0, 0, 12, 10}));
  EXPECT_EQ(minimap.back(), (ScreenCall{ScreenCallKind::UpdateMinimapCell, 0, 0, 11, 10}));
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::WaitForFireTarget).size(), 1u);

  // Seen already: listed and waited on, but no new line.
  screen.Calls.clear();
  SweepAroundUnit(60001, true);
  EXPECT_EQ(Contacts(), std::vector<u16>{60201});
  EXPECT_TRUE(screen.ReportLines().empty());
  // The flag describes the latest sweep only, so a repeat without new contacts puts it back to 0.
  EXPECT_EQ(NewContactReported, 0);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::WaitForFireTarget).size(), 1u);
}

TEST_F(Sweeps, ComputerFireGoesToTargetsAndMajorPortsFirst) {
  // Builds a contact list from unit types, with ids rising from 60001, and returns the types in
  // their order after sorting. Ids follow the input order, which lets a tie be told apart
  // afterwards.
  const auto order = [](std::vector<u16> types) {
    AODSTREL.Fill(0);
    u16 id = 60001;
    for (u16 t : types) {
      OBJ[id].TIP = static_cast<u8>(t);
      OBJ[id].X = static_cast<u8>(id - 60000);
      OBJ[id].Y = 1;
      AODSTREL[++AODSTREL[0]] = id++;
    }
    PrioritizeContacts();
    std::vector<u16> out;
    for (long i = 1; i <= AODSTREL[0]; ++i) out.push_back(OBJ[AODSTREL[i]].TIP);
    return out;
  };
  EXPECT_EQ(order({78, 3, 43}), (std::vector<u16>{78, 43, 3}));
  EXPECT_EQ(order({40, 40, 43}), (std::vector<u16>{43, 40, 40}));
  // With this objective, type 3 moves from last place to first, ahead of type 78.
  Objectives[1].Kind = 4;
  Objectives[1].Port = 5;
  Objectives[1].UnitType = 3;
  EXPECT_EQ(order({78, 3, 43}), (std::vector<u16>{3, 78, 43}));
  EXPECT_EQ(order({3, 78, 3}), (std::vector<u16>{3, 3, 78}));
  // Of two contacts of priority 200 the later goes first.
  EXPECT_EQ(AODSTREL[1], 60003);
  // The objective must go before the port check, or its priority for type 3 would still be in
  // force.
  Objectives[1] = MissionObjective{};
  // A ship whose stern lies on a major port.
  Ports[0].X = 1;
  GM(2, 5) = 3800;
  AODSTREL.Fill(0);
  // The record still holds what the orderings above wrote to it.
  OBJ[60001] = UnitRecord{};
  OBJ[60001].TIP = 78;
  OBJ[60001].X = 1;
  OBJ[60001].Y = 1;
  OBJ[60002].TIP = 53;
  OBJ[60002].X = 3;
  OBJ[60002].Y = 5;
  OBJ[60102].X = 2;
  OBJ[60102].Y = 5;
  AODSTREL[0] = 2;
  AODSTREL[1] = 60001;
  AODSTREL[2] = 60002;
  EXPECT_TRUE(IsOnMajorPort(60002));
  PrioritizeContacts();
  // The ship on the port was listed second and now leads, ahead of the type 78 that came first in
  // the plain ordering.
  EXPECT_EQ(AODSTREL[1], 60002);
}

TEST_F(Sweeps, SpottedUnitsAreRecordedOnceAndThirtyAtMost) {
  for (u16 i = 1; i <= 31; ++i) {
    OBJ[60000 + i].X = static_cast<u8>(i);
    OBJ[60000 + i].Active = 1;
  }
  AODSTREL[0] = 3;
  AODSTREL[1] = 60001;
  AODSTREL[2] = 60002;
  AODSTREL[3] = 60003;
  OBJ[60003].X = 0;  // no longer on the map
  RecordSpottedUnits();
  // The second call sees the same contacts and must add nothing, so the count stays at 2.
  RecordSpottedUnits();
  EXPECT_EQ(AGONIC[0], 2);
  EXPECT_EQ(AGONIC[1], 60001);
  EXPECT_EQ(AGONIC[2], 60002);
  AGONIC[1] = 0;  // a free slot is taken first
  // The count is lowered along with the emptied slot, while slot 2 still holds 60002. The next
  // call puts 60001 back in slot 1, finds 60002 present and appends 60004 in slot 3, which brings
  // the count to 3.
  AGONIC[0] = 1;
  AODSTREL[3] = 60004;
  RecordSpottedUnits();
  EXPECT_EQ(AGONIC[1], 60001);
  EXPECT_EQ(AGONIC[3], 60004);
  EXPECT_EQ(AGONIC[0], 3);
  // Back on the map, 60003 can be recorded too, so ids 60001 to 60030 fill all thirty slots and
  // 60031, offered last, finds no room.
  OBJ[60003].X = 3;
  for (u16 i = 1; i <= 31; ++i) {
    AODSTREL[0] = 1;
    AODSTREL[1] = static_cast<u16>(60000 + i);
    RecordSpottedUnits();
  }
  EXPECT_EQ(AGONIC[0], 30);
  for (long slot = 1; slot <= 30; ++slot) EXPECT_NE(AGONIC[slot], 60031);
}
