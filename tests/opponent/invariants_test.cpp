// The headless player's invariants name what is broken.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "autoplay.h"
#include "opponent/groups.h"
#include "phase_fixture.h"
#include "state/aistate.h"

namespace {

// A sound position of two player ships and a computer group already on its lane, so that one edit
// breaks one rule.
class Invariants : public PhaseMap {
 protected:
  void SetUp() override {
    PhaseMap::SetUp();
    Place(60001, 43, 10, 20);
    Place(60002, 56, 14, 20);  // a two-cell ship, stern west of its bow
    // The stern has its own record, 100 ids above its bow's, and needs its type as well.
    OBJ[60102].TIP = 56;
    PutUnitOnCell(60002, 14, 20, 0);
    Place(60201, 43, 10, 8);
    MakeGroup(1, 5, {60201});
    // The sector comes first: SendGroupToLanes leaves a group without one where it is.
    AssignSector(1);
    SendGroupToLanes(1);
  }
};

TEST_F(Invariants, EachBrokenRuleIsNamed) {
  ASSERT_EQ(BrokenInvariant(true, true), "");
  struct Case {
    const char* name;
    // Called after SetUp, so it can look up the sector drawn for that round.
    std::function<void()> breakIt;
    const char* named;
  } cases[] = {
      {"a unit that thinks it is elsewhere", [] { OBJ[60001].X = 11; }, "thinks it is at"},
      {"a stern astray",
       [] {
         UnitRecord& stern = OBJ[60102];
         // Cell, coordinates and background stay consistent; only the step from (13, 20) to (13,
         // 21), diagonal to the bow at (14, 20), is wrong.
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
    // Rebuilt for each case, or earlier damage could be reported instead.
    SetUp();
    c.breakIt();
    const std::string fault = BrokenInvariant(true, true);
    EXPECT_NE(fault.find(c.named), std::string::npos) << c.name << ": " << fault;
    TearDown();
  }
}

}  // namespace
