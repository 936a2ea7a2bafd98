// The headless player's invariants name what is broken.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "autoplay.h"
#include "opponent/groups.h"
#include "opponent/zonechanges.h"
#include "phase_fixture.h"
#include "state/aistate.h"

namespace {

class Invariants : public PhaseMap {
 protected:
  // The table test below calls this again for each case, the first time with no TearDown since the
  // framework's own call, so it has to rebuild the whole position by itself.
  void SetUp() override {
    PhaseMap::SetUp();
    Place(60001, 43, 10, 20);
    Place(60002, 56, 14, 20);  // a two-cell ship, stern west of its bow
    // A stern has its own record, numbered 100 above its bow: 60002 and 60102.
    OBJ[60102].TIP = 56;
    PutUnitOnCell(60002, 14, 20, 0);
    Place(60201, 43, 10, 8);
    MakeGroup(1, 5, {60201});
    // The sector comes first, because SendGroupToLanes leaves a group without one where it is.
    AssignSector(1);
    SendGroupToLanes(1);
  }
};

TEST_F(Invariants, EachBrokenRuleIsNamed) {
  // The untouched position must pass, or a fault found below could not be put down to the case's
  // one change.
  ASSERT_EQ(BrokenInvariant(true, true), "");
  struct Case {
    const char* name;
    std::function<void()> breakIt;
    const char* named;
  } cases[] = {
      {"a unit that thinks it is elsewhere", [] { OBJ[60001].X = 11; }, "thinks it is at"},
      {"a stern astray",
       [] {
         // The stern moves from (13,20) to (13,21), diagonal to its bow at (14,20). The ground
         // under the new cell is saved before the id overwrites it, so that only the distance to
         // the bow is wrong.
         UnitRecord& stern = OBJ[60102];
         GiveBackCell(60102, stern.X, stern.Y);
         stern.Y = 21;
         stern.POZADINA = GM(stern.X, 21);
         GM(stern.X, 21) = 60102;
       },
       "not beside its bow"},
      {"a ship on land", [] { OBJ[60001].POZADINA = PlainLand; }, "on land"},
      {"a ship out of play on the map", [] { OBJ[60001].Active = 0; }, "not in play"},
      {"a state the game does not know", [] { OBJ[60201].STANJE = 7; }, "state 7"},
      {"a lane without a sector", [] { OBJ[60201].SEKTOR = 0; }, "sector 0"},
      {"a sector naming another group", [] { AiZones[5].Sectors[AiGroups[1].Sector].Group = 2; }, "names group 2"},
      {"a count of ships not in play", [] { AiGroups[1].ShipCount = 2; }, "counts 2 ships"},
      {"fire not refilled", [] { OBJ[60001].PALJBA = 0; }, "fire 0"},
  };
  for (const Case& c : cases) {
    SetUp();
    c.breakIt();
    const std::string fault = BrokenInvariant(true, true);
    EXPECT_NE(fault.find(c.named), std::string::npos) << c.name << ": " << fault;
    TearDown();
  }
}

// A unit under way to a zone past the bound is named; a unit that arrives in between, or
// that is sent elsewhere, starts a new voyage.
TEST_F(Invariants, AVoyageToAZonePastItsBoundIsNamed) {
  ZoneVoyageWatch watch;
  watch.Clear();
  SendGroupToZone(1);
  UnitRecord& u = OBJ[60201];
  // Stops at the first fault and puts the phase number before it; an empty string means that all
  // the phases passed.
  auto underWay = [&watch](u16 phases) {
    for (u16 i = 1; i <= phases; ++i)
      if (std::string f = watch.AfterEnemyPhase(); !f.empty()) return "phase " + std::to_string(i) + ": " + f;
    return std::string();
  };
  EXPECT_EQ(underWay(LongestZoneVoyage), "");
  // One phase more than the bound is the first to be reported.
  const std::string fault = watch.AfterEnemyPhase();
  EXPECT_NE(fault.find("unit 60201"), std::string::npos) << fault;
  EXPECT_NE(fault.find("on its way to zone 5"), std::string::npos) << fault;

  // A single phase in another state is enough to start the count afresh.
  u.STANJE = AiStateReplan;  // it arrived
  EXPECT_EQ(watch.AfterEnemyPhase(), "");
  u.STANJE = AiStateToZone;
  EXPECT_EQ(underWay(LongestZoneVoyage), "") << "a new voyage";
  // The state stays AiStateToZone here, so the changed target alone restarts the count.
  u.X3 = static_cast<u8>(u.X3 + 1);  // sent to another zone's centre
  EXPECT_EQ(underWay(LongestZoneVoyage), "") << "another way";
  EXPECT_NE(watch.AfterEnemyPhase(), "");
}

}  // namespace
