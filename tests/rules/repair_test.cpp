/*
 * Checks how many armour points a unit can regain where it stands, and when the repair button is
 * enabled. Each test puts units and ports on the map, then asks RepairAmount, or calls
 * UpdateRepairButton and reads the recorded screen calls. The amount depends on the helper, not on
 * the damage: units here lack 2 points, yet a type 96 neighbour still gives 3.
 */
#include "rules/repair.h"

#include <gtest/gtest.h>

#include "score_fixture.h"

namespace {

class Repair : public RulesGame {
 protected:
  u16 Damaged(u16 id, u8 type, u8 x, u8 y, u8 heading = 0) {
    Unit(id, type, x, y, heading);
    OBJ[id].oklop = static_cast<u8>(UnitTypes[type].Armor - 2);
    return id;
  }
  // One entry per recorded button call, in call order: 1 for enabled, 0 for disabled.
  std::vector<i32> ButtonStates() const {
    std::vector<i32> out;
    for (const ScreenCall& c : screen.CallsOf(ScreenCallKind::EnableRepairButton)) out.push_back(c.A);
    return out;
  }
};

}  // namespace

TEST_F(Repair, SupportShipsNextToTheUnitRepairByTheirType) {
  struct Case {
    u8 type;
    u8 want;
  };
  for (const Case c : {Case{90, 2}, Case{93, 2}, Case{96, 3}}) {
    SCOPED_TRACE(int(c.type));
    // Clears the cells of the previous case, since the same ids are placed again.
    GM.Fill(0);
    const u16 unit = Damaged(60002, 43, 10, 10);
    Unit(60001, c.type, 11, 11);
    EXPECT_EQ(RepairAmount(unit), c.want);
    OBJ[60001].Active = 0;  // a lost support ship helps nobody
    EXPECT_EQ(RepairAmount(unit), 0);
  }
}

TEST_F(Repair, ABattleshipIsRepairedThroughItsStern) {
  const u16 ship = Damaged(60001, 63, 12, 10, 0);  // stern on (11, 10)
  // The bow is at x 12 and the helper at x 10, so only the stern at x 11 is adjacent.
  Unit(60002, 96, 10, 11);                         // two cells from the bow, next to the stern
  EXPECT_EQ(RepairAmount(ship), 3);
}

TEST_F(Repair, AnOwnPortRepairsTwoAComputerPortNothing) {
  const u16 own = Damaged(60001, 43, 12, 10);
  const u16 other = Damaged(60002, 43, 20, 20);
  // Ports are found by their cells, whatever stands on them.
  Port(12, 10, 1, 2);
  Port(20, 20, 2, 1);
  OBJ[own].POZADINA = kPlayerMinorPort;
  OBJ[other].POZADINA = kComputerMajorPort;
  EXPECT_EQ(RepairAmount(own), 2);
  EXPECT_EQ(RepairAmount(other), 0);
  // The stern of a two-cell ship on an own port will do.
  const u16 cruiser = Damaged(60003, 50, 13, 10, 4);  // heading west: stern east, on (14, 10)
  Port(14, 10, 1, 1);
  EXPECT_EQ(RepairAmount(cruiser), 2);
}

TEST_F(Repair, ASupportShipIsFoundBeforeAPort) {
  const u16 unit = Damaged(60002, 43, 12, 10);
  Port(12, 10, 1, 1);
  // The port alone would give 2, so 3 shows that the ship decides and the two are not added.
  Unit(60001, 96, 13, 10);
  EXPECT_EQ(RepairAmount(unit), 3);
}

TEST_F(Repair, ASupportShipRepairsAnotherButNeverItself) {
  const u16 a = Damaged(60001, 90, 10, 10);
  EXPECT_EQ(RepairAmount(a), 0);
  const u16 b = Damaged(60002, 96, 11, 10);
  EXPECT_EQ(RepairAmount(a), 3);
  EXPECT_EQ(RepairAmount(b), 2);
}

TEST_F(Repair, TheButtonIsEnabledOnlyForADamagedUnitThatMayRepair) {
  Unit(60001, 93, 10, 10);
  const u16 unit = Damaged(60002, 43, 11, 10);
  UpdateRepairButton(unit);
  OBJ[unit].Acted = 1;
  UpdateRepairButton(unit);
  // Cleared again so that full armour is the only reason left for refusal.
  OBJ[unit].Acted = 0;
  OBJ[unit].oklop = UnitTypes[43].Armor;
  UpdateRepairButton(unit);
  // Damaged and beside the support ship at (10, 10), so its type is what rules it out.
  const u16 plane = Damaged(60003, 80, 10, 11);
  UpdateRepairButton(plane);
  const u16 far = Damaged(60004, 43, 20, 20);
  UpdateRepairButton(far);
  UpdateRepairButton(0);  // nothing selected
  EXPECT_EQ(ButtonStates(), (std::vector<i32>{1, 0, 0, 0, 0, 0}));
}
