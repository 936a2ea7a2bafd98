#include "rules/ports.h"

#include <gtest/gtest.h>

#include "rules/objectives.h"
#include "rules/overlays.h"
#include "state/aistate.h"
#include "score_fixture.h"

namespace {

class PortRules : public RulesGame {
 protected:
  std::vector<i32> Messages() const {
    std::vector<i32> out;
    for (const ScreenCall& c : screen.CallsOf(ScreenCallKind::ShowMessage)) out.push_back(c.A);
    return out;
  }
};

u8 recalled = 0;
void RecordRecall(u8 port) { recalled = port; }

}  // namespace

TEST_F(PortRules, APlayerShipTakesAComputerPortOnceForPay) {
  Objective(KindNone, 0, 0, 0);
  Port(30, 30, 2, 2);  // another port first, so the taken one is number 2
  const u8 p = Port(12, 10, 2, 1);
  const u16 ship = Unit(60001, 43, 12, 10);
  PlayerProductionPoints = 0;
  CheckPortCapture(ship, 2);
  EXPECT_EQ(Ports[p].Owner, 1);
  EXPECT_EQ(Ports[p].CaptureScored, 1);
  EXPECT_EQ(Ports[p].InitialOwner, 2);
  EXPECT_EQ(OBJ[ship].POZADINA, kPlayerMajorPort);
  EXPECT_EQ(GM(12, 10), ship);
  EXPECT_EQ(PlayerProductionPoints, 30);
  EXPECT_EQ(MessageCode, 100 + p);
  EXPECT_EQ(Messages(), std::vector<i32>{100 + p});
  ASSERT_EQ(screen.CallsOf(ScreenCallKind::RedrawCell).size(), 1u);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::RedrawCell)[0].A, 12);

  // The computer takes it back, the player again: the owner and picture change, no pay.
  const u16 enemy = Unit(60201, 43, 12, 11);
  Lift(ship);
  PutUnitOnCell(enemy, 12, 10, 0);
  CheckPortCapture(enemy, 1);
  EXPECT_EQ(Ports[p].Owner, 2);
  EXPECT_EQ(OBJ[enemy].POZADINA, kComputerMajorPort);
  EXPECT_EQ(MessageCode, 130 + p);
  Lift(enemy);
  PutUnitOnCell(ship, 12, 10, 0);
  CheckPortCapture(ship, 2);
  EXPECT_EQ(Ports[p].Owner, 1);
  EXPECT_EQ(OBJ[ship].POZADINA, kPlayerMajorPort);
  EXPECT_EQ(PlayerProductionPoints, 30);
  EXPECT_EQ(Messages(), (std::vector<i32>{100 + p, 130 + p, 100 + p}));
}

TEST_F(PortRules, AMinorPortPaysPointsAndScore) {
  const u8 p = Port(12, 10, 2, 2);
  CheckPortCapture(Unit(60001, 20, 12, 10), 2);
  EXPECT_EQ(Ports[p].Owner, 1);
  EXPECT_EQ(OBJ[60001].POZADINA, kPlayerMinorPort);
  EXPECT_EQ(PlayerProductionPoints, 15);
  EXPECT_EQ(MissionScore, 8);
}

// The player's own starting ports never pay when retaken, minor ones (whose flag starts at
// 0) as well as major ones.
TEST_F(PortRules, RetakingAnOwnStartingPortPaysNothing) {
  for (u8 portClass : {1, 2}) {
    SCOPED_TRACE(int(portClass));
    SetUp();
    const u8 p = Port(12, 10, 1, portClass);
    const u16 enemy = Unit(60201, 43, 12, 10);
    CheckPortCapture(enemy, 1);
    ASSERT_EQ(Ports[p].Owner, 2);
    Lift(enemy);
    const u16 ship = Unit(60001, 43, 12, 10);
    CheckPortCapture(ship, 2);
    EXPECT_EQ(Ports[p].Owner, 1);
    EXPECT_EQ(OBJ[ship].POZADINA, portClass == 1 ? kPlayerMajorPort : kPlayerMinorPort);
    EXPECT_EQ(PlayerProductionPoints, 0);
    EXPECT_EQ(MissionScore, 0);
    EXPECT_EQ(Messages().back(), 100 + p);
  }
}

TEST_F(PortRules, TransportsSubmarinesAircraftAndAuxiliariesTakeNoPort) {
  for (u8 type : {2, 13, 80, 90}) {
    SCOPED_TRACE(int(type));
    Ports[0].X = 0;
    const u8 p = Port(12, 10, 2, 1);
    const u16 unit = Unit(60001, type, 12, 10);
    EXPECT_FALSE(TryCapturePort(unit, 2));
    EXPECT_EQ(Ports[p].Owner, 2);
    EXPECT_TRUE(screen.CallsOf(ScreenCallKind::ShowMessage).empty());
  }
}

TEST_F(PortRules, AShipTakesOnlyThePortsOfTheGivenSide) {
  const u8 own = Port(12, 10, 1, 2);
  const u16 ship = Unit(60001, 43, 12, 10);
  EXPECT_FALSE(TryCapturePort(ship, 2));
  EXPECT_EQ(Ports[own].Owner, 1);
}

TEST_F(PortRules, ATwoCellShipTakesThePortUnderItsStern) {
  const u8 p = Port(11, 10, 2, 2);
  const u16 ship = Unit(60001, 63, 12, 10, 0);  // heading east: the stern lies west, on the port
  ASSERT_EQ(OBJ[ship + SternOffset].X, 11);
  EXPECT_TRUE(TryCapturePort(ship, 2));
  EXPECT_EQ(Ports[p].Owner, 1);
  EXPECT_EQ(OBJ[ship + SternOffset].POZADINA, kPlayerMinorPort);
}

// A computer capture turns the group of the port's zone to re-planning; the capturer (the
// ship itself, also when only its stern stands on the port) holds the port.
TEST_F(PortRules, AComputerCaptureInAConquestMissionLeavesTheCapturerHolding) {
  for (u8 kind : {KindConquer, KindDefend, KindNone}) {
    SCOPED_TRACE(int(kind));
    Ports[0].X = 0;
    Objective(kind, 5, 6, 7);
    const u8 p = Port(11, 10, 1, 1, 7);
    const u16 ship = Unit(60201, 63, 12, 10, 0);
    Unit(60202, 43, 30, 30);
    Unit(60203, 43, 31, 31);
    OBJ[60202].STANJE = AiStatePatrol;
    OBJ[60203].STANJE = AiStateHold;
    OBJ[ship].STANJE = AiStateToPort;
    AiGroupCount = 3;
    AiGroups[1].Zone = 3;
    AiGroups[2].Zone = 7;
    AiGroups[2].Ships[1] = 60202;
    AiGroups[2].Ships[3] = 60203;
    AiGroups[3].Zone = 7;  // a later group of the zone is left alone
    AiGroups[3].Ships[1] = 60201;
    CheckPortCapture(ship, 1);
    EXPECT_EQ(Ports[p].Owner, 2);
    const bool garrison = kind != KindNone;
    EXPECT_EQ(OBJ[60202].STANJE, garrison ? AiStateReplan : AiStatePatrol);
    EXPECT_EQ(OBJ[60203].STANJE, garrison ? AiStateReplan : AiStateHold);
    EXPECT_EQ(OBJ[ship].STANJE, garrison ? AiStateHold : AiStateToPort);
    EXPECT_EQ(OBJ[ship + SternOffset].STANJE, 0);
  }
}

TEST_F(PortRules, APlayerCaptureOfAMajorPortRecallsItsZoneGroupAndMayEndAConquest) {
  RecallZoneGroupToPortHook = RecordRecall;
  recalled = 0;
  Objective(KindConquer, 5, 6, 7);
  GVREME = 3;
  const u8 minor = Port(14, 10, 2, 2, 4);
  const u8 major = Port(12, 10, 2, 1, 4);
  CheckPortCapture(Unit(60001, 43, 14, 10), 2);
  EXPECT_EQ(Ports[minor].Owner, 1);
  EXPECT_EQ(recalled, 0);  // a minor port recalls nobody
  EXPECT_EQ(GameOver, 0);
  CheckPortCapture(Unit(60002, 43, 12, 10), 2);
  EXPECT_EQ(recalled, major);
  EXPECT_EQ(GameOver, 1);
  EXPECT_EQ(MissionOutcome, OutcomeMajorVictory);
  RecallZoneGroupToPortHook = nullptr;
}

TEST_F(PortRules, AComputerShipOnTheMajorPortOfItsZoneBecomesItsGarrison) {
  Objective(KindConquer, 5, 6, 7);
  Port(20, 20, 2, 1, 5);
  const u8 last = Port(22, 22, 2, 1, 5);  // the last major port of the zone counts
  Port(24, 24, 2, 2, 5);
  AiGroupCount = 1;
  AiGroups[1].Zone = 5;
  const u16 ship = Unit(60201, 43, 20, 20);
  AiGroups[1].Ships[1] = ship;
  OBJ[ship].ZONA = 5;
  OBJ[ship].STANJE = AiStateToZone;
  CheckUnitOnZonePort(ship);
  EXPECT_EQ(OBJ[ship].STANJE, AiStateToZone);
  Lift(ship);
  PutUnitOnCell(ship, Ports[last].X, Ports[last].Y, 0);
  CheckUnitOnZonePort(ship);
  EXPECT_EQ(OBJ[ship].STANJE, AiStateHold);
}

TEST_F(PortRules, AnEscortIsAtTheGoalPortOnlyAsAPlayerUnitOfTheTypeOnItsCell) {
  Objective(KindEscort, 3, 2, 1);
  Objectives[1].UnitType = 2;
  const u8 goal = Port(12, 10, 1, 2);
  Objectives[1].Port = goal;
  EXPECT_TRUE(IsEscortAtGoalPort(Unit(60001, 2, 12, 10)));
  EXPECT_FALSE(IsEscortAtGoalPort(Unit(60002, 3, 12, 10)));
  EXPECT_FALSE(IsEscortAtGoalPort(Unit(60003, 2, 13, 10)));
  EXPECT_FALSE(IsEscortAtGoalPort(Unit(60201, 2, 12, 10)));
  // A goal port number outside the table matches no cell.
  Objectives[1].Port = 0;
  EXPECT_FALSE(IsEscortAtGoalPort(60001));
  Objectives[1].Port = 9;
  EXPECT_FALSE(IsEscortAtGoalPort(60001));
}

TEST_F(PortRules, ADeliveredTwoCellShipLeavesTheMapWithBothCells) {
  Objective(KindEscort, 3, 2, 1);
  Objectives[1].UnitType = 63;
  Objectives[1].Port = Port(12, 10, 1, 1);
  const u16 ship = Unit(60001, 63, 12, 10, 0);
  PlayerProductionPoints = 0;
  DeliverEscortedUnit(ship);
  EXPECT_EQ(Objectives[1].Progress, 1);
  EXPECT_EQ(PlayerProductionPoints, 20);
  EXPECT_EQ(GM(12, 10), kPlayerMajorPort);
  EXPECT_EQ(GM(11, 10), 0);
  for (u16 id : {ship, static_cast<u16>(ship + SternOffset)}) {
    EXPECT_EQ(OBJ[id].X, 0);
    EXPECT_EQ(OBJ[id].Y, 0);
    EXPECT_EQ(OBJ[id].VID, 0);
    EXPECT_EQ(OBJ[id].Active, 0);
  }
  EXPECT_EQ(LossLog[0].TypeId, 0);
  const std::vector<ScreenCall> info = screen.CallsOf(ScreenCallKind::DrawUnitInfo);
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].A, ship);
  EXPECT_EQ(info[0].B, 0);
  const std::vector<ScreenCall> mini = screen.CallsOf(ScreenCallKind::UpdateMinimapCell);
  ASSERT_EQ(mini.size(), 2u);
  EXPECT_EQ(mini[0], (ScreenCall{ScreenCallKind::UpdateMinimapCell, 12, 10, 0, 0, ""}));
  EXPECT_EQ(mini[1], (ScreenCall{ScreenCallKind::UpdateMinimapCell, 11, 10, 0, 0, ""}));
}

TEST_F(PortRules, ADiagonalShipDeliveredTakesItsCornerOverlaysAlong) {
  Objectives[1].Port = Port(12, 10, 1, 1);
  const u16 ship = Unit(60001, 63, 12, 10, 1);
  OBJ[ship].OverlaySet = 2;
  UpdateDiagonalOverlay(ship, AddOverlay);
  ASSERT_NE(GpM(11, 10), 0);
  DeliverEscortedUnit(ship);
  EXPECT_EQ(GpM(11, 10), 0);
  EXPECT_EQ(GpM(12, 9), 0);
  EXPECT_EQ(GM(11, 9), 0);
  EXPECT_EQ(GM(11, 10), 0);  // the overlay part no longer counted
  EXPECT_EQ(GM(12, 10), kPlayerMajorPort);
}

TEST_F(PortRules, AircraftArePlacedOnFreeLandWithinThreeCellsOfAnOwnPort) {
  Land(10, 10, 20, 20);
  Port(12, 12, 1, 1);
  Port(19, 19, 2, 1);
  EXPECT_TRUE(CanPlaceAirUnit(15, 15, 1));
  EXPECT_TRUE(CanPlaceAirUnit(10, 10, 1));
  EXPECT_FALSE(CanPlaceAirUnit(16, 12, 1));  // four cells from the own port
  EXPECT_FALSE(CanPlaceAirUnit(18, 18, 1));  // near the computer's port only
  EXPECT_TRUE(CanPlaceAirUnit(18, 18, 2));
  EXPECT_FALSE(CanPlaceAirUnit(9, 12, 1));  // sea
  Unit(60003, 43, 13, 13);
  EXPECT_FALSE(CanPlaceAirUnit(13, 13, 1));  // a unit stands there
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::ShowMessageBox).empty());

  // A plane already placed has its home on (14, 14): a second one there is refused with a
  // message, even when the first has flown off.
  const u16 plane = Unit(60002, 80, 30, 30);
  OBJ[plane].X3 = 14;
  OBJ[plane].Y3 = 14;
  OBJ[plane].Acted = 1;
  EXPECT_FALSE(CanPlaceAirUnit(14, 14, 1));
  const std::vector<ScreenCall> boxes = screen.CallsOf(ScreenCallKind::ShowMessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "You have already placed air unit here.");
  OBJ[plane].Acted = 0;
  EXPECT_TRUE(CanPlaceAirUnit(14, 14, 1));
  // Outside the map nothing is placed.
  EXPECT_FALSE(CanPlaceAirUnit(41, 12, 1));
}

TEST_F(PortRules, FreeLandNearAnOwnPortIsFoundWithinThreeCells) {
  Port(20, 20, 1, 1);
  Port(5, 5, 2, 1);
  Land(2, 2, 8, 8);  // land by the computer's port only
  EXPECT_FALSE(HasFreeLandNearOwnPort());
  GM(23, 17) = kLand;
  EXPECT_TRUE(HasFreeLandNearOwnPort());
  Unit(60001, 80, 23, 17);  // taken by a plane
  EXPECT_FALSE(HasFreeLandNearOwnPort());
  GM(24, 20) = kLand;  // four cells off
  EXPECT_FALSE(HasFreeLandNearOwnPort());
}

// Whether any plane could still be placed: the same tests as a placement, the home cell
// of a placed plane included, and no message.
TEST_F(PortRules, AnyCellForAirUnitAsksEveryCellNearOwnPorts) {
  Port(20, 20, 1, 1);
  Port(5, 5, 2, 1);
  Land(2, 2, 8, 8);
  EXPECT_FALSE(AnyCellForAirUnit(1));
  EXPECT_TRUE(AnyCellForAirUnit(2));
  GM(23, 17) = kLand;
  EXPECT_TRUE(AnyCellForAirUnit(1));
  const u16 plane = Unit(60002, 80, 30, 30);  // placed there before, flown off since
  OBJ[plane].X3 = 23;
  OBJ[plane].Y3 = 17;
  OBJ[plane].Acted = 1;
  EXPECT_FALSE(AnyCellForAirUnit(1));
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::ShowMessageBox).empty());
}

TEST_F(PortRules, APlaneOverADeliveredShipStaysOnTheMap) {
  Objectives[1].Port = Port(12, 10, 1, 1);
  const u16 ship = Unit(60001, 2, 12, 10);
  const u16 plane = Unit(60002, 80, 12, 10);  // stands on the ship
  ASSERT_EQ(OBJ[plane].POZADINA, ship);
  DeliverEscortedUnit(ship);
  EXPECT_EQ(GM(12, 10), plane);
  EXPECT_EQ(OBJ[plane].POZADINA, kPlayerMajorPort);
  EXPECT_EQ(OBJ[ship].X, 0);
}
