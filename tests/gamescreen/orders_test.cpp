// The map orders given with the mouse on the real game screen.
#include "fixture.h"

#include "rules/reach.h"

namespace {

constexpr u8 Destroyer = 43;   // speed 3, range 1, fire 2, armour 5, a sonar type
constexpr u8 Cruiser = 53;     // two cells
constexpr u8 LightDestroyer = 40;  // speed 4
constexpr u8 Fighter = 80;
constexpr u8 HeavyAuxiliary = 96;

constexpr u16 P1 = PlayerUnitBase + 1, P2 = PlayerUnitBase + 2, P3 = PlayerUnitBase + 3;
constexpr u16 E1 = EnemyUnitBase + 1;

TEST_F(Board, LeftClickSelectsRightClickMovesInsideTheRangeOnly) {
  Place(P1, Destroyer, 5, 5);
  Place(P2, Destroyer, 10, 5);
  Open();
  EXPECT_EQ(GMARKobj, P1);
  ClickCell(Qt::LeftButton, 10, 5);
  EXPECT_EQ(GMARKobj, P2);
  EXPECT_EQ(OBJ[P2].Marked, 1);
  EXPECT_EQ(OBJ[P1].Marked, 0);
  // Four cells away: outside a speed of 3.
  ClickCell(Qt::RightButton, 14, 5);
  EXPECT_EQ(OBJ[P2].X, 10);
  EXPECT_EQ(OBJ[P2].Acted, 0);
  ClickCell(Qt::RightButton, 12, 6);
  EXPECT_EQ(OBJ[P2].X, 12);
  EXPECT_EQ(OBJ[P2].Y, 6);
  EXPECT_EQ(OBJ[P2].Acted, 1);
  EXPECT_EQ(GMARKobj, P1) << "the next unit is selected";
  // A unit that has acted can be selected but not moved.
  ClickCell(Qt::LeftButton, 12, 6);
  EXPECT_EQ(GMARKobj, P2);
  ClickCell(Qt::RightButton, 13, 6);
  EXPECT_EQ(OBJ[P2].X, 12);
  Shot("orders_moved");
}

TEST_F(Board, PixelFortyTwoIsTheFirstColumnFortyThreeTheSecond) {
  Place(P1, Destroyer, 1, 1);
  Place(P2, Destroyer, 2, 1);
  Place(P3, Destroyer, 20, 20);
  Open();
  EXPECT_EQ(Form1->CellFromPixel(42, 42), QPoint(1, 1));
  EXPECT_EQ(Form1->CellFromPixel(43, 84), QPoint(2, 2));
  EXPECT_EQ(Form1->CellFromPixel(1, 85), QPoint(1, 3));
  Click(Qt::LeftButton, QPoint(43, 20));
  EXPECT_EQ(GMARKobj, P2);
  Click(Qt::LeftButton, QPoint(42, 20));
  EXPECT_EQ(GMARKobj, P1);
  // Pixel 0 lies off the map: nothing is selected and no band begins.
  Form1->EKRMouseDown(Qt::LeftButton, 0, 0);
  EXPECT_EQ(GMARKobj, P1);
  EXPECT_EQ(RubberBandActive, 0);
  // A map word of a unit that is gone does nothing either.
  GM(3, 1) = PlayerUnitBase + 50;
  ClickCell(Qt::LeftButton, 3, 1);
  EXPECT_EQ(GMARKobj, P1);
  EXPECT_EQ(RubberBandActive, 0);
  GM(3, 1) = 0;
}

TEST_F(Board, ABandCatchesTheFirstFortyNineUnactedShipsRowByRow) {
  // 60 destroyers in rows 2..6, columns 2..13; an aircraft and an acted ship in the band too.
  u16 id = P1;
  for (u8 y = 2; y <= 6; ++y)
    for (u8 x = 2; x <= 13; ++x) Place(id++, Destroyer, x, y);
  const u16 plane = Place(id++, Fighter, 2, 8);
  const u16 acted = Place(id++, Destroyer, 3, 8);
  Open();
  OBJ[acted].Acted = 1;
  Drag(CellMiddle(1, 1), CellMiddle(14, 9));
  EXPECT_EQ(RubberBandActive, 0);
  ASSERT_EQ(GroupSelection[0], 49);
  EXPECT_EQ(GroupMode, 1);
  for (long k = 1; k <= 49; ++k) {
    const UnitRecord& u = OBJ[GroupSelection[k]];
    EXPECT_EQ(u.X, 2 + (k - 1) % 12) << k;
    EXPECT_EQ(u.Y, 2 + (k - 1) / 12) << k;
    EXPECT_EQ(u.Marked, 1);
  }
  EXPECT_EQ(OBJ[plane].Marked, 0);
  EXPECT_EQ(OBJ[acted].Marked, 0);
  // The band's pen is put back: the map box draws in copy mode again.
  EXPECT_EQ(Form1->EKR->canvas().Pen.Mode, PenMode::Copy);
  Shot("orders_band");
}

TEST_F(Board, ABandCountsBowsInsideItAndStopsAtTheViewsEdge) {
  Place(P1, Cruiser, 7, 10, 0);   // bow outside the band, stern (6, 10) inside
  Place(P2, Cruiser, 5, 12, 0);   // bow and stern inside
  Place(P3, Destroyer, 15, 3);    // one column right of the view
  Open();
  ASSERT_EQ(ViewOriginX, 0);
  Drag(CellMiddle(3, 9), CellMiddle(6, 13));
  ASSERT_EQ(GroupSelection[0], 1);
  EXPECT_EQ(GroupSelection[1], P2);
  // Dragged far past the right and bottom edges of the box.
  Form1->EKRMouseDown(Qt::LeftButton, CellMiddle(13, 2).x(), CellMiddle(13, 2).y());
  Form1->EKRMouseMove(900, 900);
  Form1->EKRMouseUp(900, 900);
  EXPECT_EQ(GroupSelection[0], 0) << "the ship beyond the view is not caught";
  EXPECT_EQ(GroupMode, 0);
}

TEST_F(Board, AGroupKeepsItsShapeAroundTheTarget) {
  Place(P1, Destroyer, 5, 5);
  Place(P2, Destroyer, 6, 5);
  Place(P3, Destroyer, 5, 6);
  const u16 last = Place(PlayerUnitBase + 4, Destroyer, 30, 30);
  Open();
  Drag(CellMiddle(4, 4), CellMiddle(7, 7));
  ASSERT_EQ(GroupSelection[0], 3);
  ClickCell(Qt::RightButton, 7, 7);
  EXPECT_EQ(QPoint(OBJ[P1].X, OBJ[P1].Y), QPoint(7, 7));
  EXPECT_EQ(QPoint(OBJ[P2].X, OBJ[P2].Y), QPoint(8, 7));
  EXPECT_EQ(QPoint(OBJ[P3].X, OBJ[P3].Y), QPoint(7, 8));
  for (u16 u : {P1, P2, P3}) {
    EXPECT_EQ(OBJ[u].Acted, 1);
    EXPECT_EQ(OBJ[u].Marked, 0);
  }
  EXPECT_EQ(GroupMode, 0);
  EXPECT_EQ(GroupSelection[0], 0);
  EXPECT_EQ(GMARKobj, last) << "the next unit is selected once, at the end";
  // A band drawn after the red routes is black again: black not-XOR inverts the picture.
  const QPoint corner(30, 30);
  const QRgb before = Form1->EKR->Image().pixel(corner);
  Form1->EKRMouseDown(Qt::LeftButton, corner.x(), corner.y());
  Form1->EKRMouseMove(corner.x() + 60, corner.y() + 60);
  EXPECT_EQ(Form1->EKR->Image().pixel(corner), qRgb(255 - qRed(before), 255 - qGreen(before), 255 - qBlue(before)));
  Form1->EKRMouseUp(corner.x() + 60, corner.y() + 60);
  EXPECT_EQ(Form1->EKR->Image().pixel(corner), before);
}

TEST_F(Board, AGroupAtTheMapEdgeDropsTheOffsetsThatLeaveTheMap) {
  Place(P1, LightDestroyer, 33, 5);
  Place(P2, LightDestroyer, 37, 5);
  Open();
  ViewOriginX = 26;
  Form1->RedrawView();
  Drag(CellMiddle(32, 4), CellMiddle(38, 6));
  ASSERT_EQ(GroupSelection[0], 2);
  // Two columns from the edge: P2's +2 would leave the map and is dropped, P1 keeps its -2.
  ClickCell(Qt::RightButton, 39, 6);
  EXPECT_EQ(QPoint(OBJ[P2].X, OBJ[P2].Y), QPoint(39, 6));
  EXPECT_EQ(QPoint(OBJ[P1].X, OBJ[P1].Y), QPoint(37, 6));
}

// Fires at the enemy's cell each time the rules wait for a target, `left` shots at most;
// a left click first, which must change nothing.
struct Gunner {
  QTimer timer;
  int shots = 0;
  Gunner(i32 x, i32 y, int left) {
    QObject::connect(&timer, &QTimer::timeout, [this, x, y, left] {
      if (GameMode != 2 || shots >= left) return;
      ++shots;
      GameScreen::ClickCell(Qt::LeftButton, x, y);
      EXPECT_EQ(GameMode, 2);
      GameScreen::ClickCell(Qt::RightButton, x, y);
    });
    timer.start(3);
  }
};

TEST_F(Board, FireDuringTheWaitOneShotPerRightClick) {
  Place(P1, Destroyer, 5, 5);
  Place(P2, Destroyer, 20, 20);
  Place(E1, Destroyer, 8, 5, 0, 0);  // hidden until the sweep finds it
  Open();
  Gunner gunner(8, 5, 2);
  ClickCell(Qt::RightButton, 7, 5);
  EXPECT_EQ(gunner.shots, 2);
  EXPECT_EQ(OBJ[E1].oklop, UnitTypes[Destroyer].Armor - 2);
  EXPECT_EQ(OBJ[P1].PALJBA, 0);
  EXPECT_EQ(GameMode, 1);
  EXPECT_TRUE(Form1->btHQ->isEnabled());
  EXPECT_EQ(GMARKobj, P2);
  // With GameMode 1 a right click on the enemy does nothing.
  Form1->EKRMouseDown(Qt::RightButton, CellMiddle(8, 5).x(), CellMiddle(8, 5).y());
  EXPECT_EQ(OBJ[E1].oklop, UnitTypes[Destroyer].Armor - 2);
  Shot("orders_fire");
}

TEST_F(Board, TheWaitEndsWhenTheTargetSinks) {
  Place(P1, Destroyer, 5, 5);
  Place(P2, Destroyer, 20, 20);
  Place(E1, Destroyer, 8, 5, 0, 0);
  OBJ[E1].oklop = 1;
  Open();
  Gunner gunner(8, 5, 5);
  ClickCell(Qt::RightButton, 7, 5);
  EXPECT_EQ(gunner.shots, 1);
  EXPECT_EQ(OBJ[E1].Active, 0);
  EXPECT_EQ(OBJ[P1].PALJBA, 1);
  EXPECT_EQ(GameMode, 1);
}

TEST_F(Board, TheWaitEndsWithoutATargetToFireAtOrWhenTheScreenCloses) {
  Place(P1, Destroyer, 5, 5);
  Place(E1, Destroyer, 20, 20);
  Open();
  // A contact the selected unit cannot reach with its fire.
  AODSTREL[0] = 1;
  AODSTREL[1] = E1;
  GameMode = 2;
  Form1->WaitForFireTarget();
  EXPECT_EQ(GameMode, 1);
  EXPECT_TRUE(Form1->btHQ->isEnabled());
  // A contact in reach, but the game screen closes while it waits.
  PutUnitOnCell(E1, 6, 5, 0);
  OBJ[E1].VID = 1;
  GameMode = 2;
  QTimer::singleShot(20, [] { Form1->Close(); });
  Form1->WaitForFireTarget();
  EXPECT_EQ(GameMode, 1);
  EXPECT_EQ(OBJ[E1].oklop, UnitTypes[Destroyer].Armor);
}

// Whether the move-range overlay lights cell (x, y).
bool Highlighted(i32 x, i32 y) {
  DecodeCell(x, y);
  return CellInfo.Highlight == 1;
}

// Whether a line of the information list begins with `text`.
bool Reported(const std::string& text) {
  for (int i = 0; i < Form1->LBinfo->count(); ++i)
    if (Form1->LBinfo->item(i)->text().toStdString().rfind(text, 0) == 0) return true;
  return false;
}

TEST_F(Board, AMoveOntoAHiddenShipEndsOnAFreeCellBesideIt) {
  Place(P1, Destroyer, 5, 5);
  Place(P2, Destroyer, 20, 20);
  Place(E1, Destroyer, 7, 5, 0, 0);  // unseen: the overlay runs over it
  Open();
  ASSERT_EQ(GMARKobj, P1);
  ASSERT_TRUE(Highlighted(7, 5));
  Gunner gunner(7, 5, UnitTypes[Destroyer].Fire);
  ClickCell(Qt::RightButton, 7, 5);
  // The order is taken; the nearest free reachable cell in the search's order is (6, 4),
  // from where the sweep finds the ship that held the target.
  EXPECT_EQ(OBJ[P1].Acted, 1);
  EXPECT_EQ(QPoint(OBJ[P1].X, OBJ[P1].Y), QPoint(6, 4));
  EXPECT_EQ(GM(6, 4), P1);
  EXPECT_LT(GM(5, 5), PlayerUnitBase) << "the old cell is sea again";
  EXPECT_EQ(GM(7, 5), E1);
  EXPECT_EQ(QPoint(OBJ[E1].X, OBJ[E1].Y), QPoint(7, 5));
  EXPECT_EQ(OBJ[E1].VID, 1);
  EXPECT_EQ(gunner.shots, UnitTypes[Destroyer].Fire);
  EXPECT_EQ(GMARKobj, P2);
}

TEST_F(Board, ALeftClickOffTheOwnUnitsHandsTheSelectionOn) {
  constexpr u16 E2 = EnemyUnitBase + 2;
  Place(P1, Destroyer, 3, 12);   // first by id, but far from the selection
  Place(P2, Destroyer, 10, 10);  // the nearest to it
  Place(P3, Destroyer, 12, 12);
  Place(E1, Destroyer, 8, 3);        // seen
  Place(E2, Destroyer, 4, 6, 0, 0);  // unseen
  Open();
  // Empty sea, a seen computer ship, an unseen one: none is an own unit, and a plain
  // click on each gives the selection to the next unit that has not acted.
  const QPoint cells[] = {{7, 2}, {8, 3}, {4, 6}};
  for (QPoint cell : cells) {
    SCOPED_TRACE(testing::Message() << "click on " << cell.x() << ", " << cell.y());
    ClickCell(Qt::LeftButton, 12, 12);
    ASSERT_EQ(GMARKobj, P3);
    ASSERT_TRUE(Highlighted(13, 13));
    ClickCell(Qt::LeftButton, cell.x(), cell.y());
    EXPECT_EQ(RubberBandActive, 0);
    EXPECT_EQ(GroupMode, 0);
    EXPECT_EQ(GMARKobj, P2);
    EXPECT_EQ(OBJ[P2].Marked, 1);
    EXPECT_EQ(OBJ[P3].Marked, 0);
    EXPECT_TRUE(Highlighted(11, 11)) << "the new selection shows its range";
    EXPECT_FALSE(Highlighted(13, 13)) << "the old one's is gone";
    for (u16 u : {P1, P2, P3}) EXPECT_EQ(OBJ[u].Acted, 0);
  }
  EXPECT_EQ(OBJ[E2].VID, 0);
}

TEST_F(Board, AGroupMoveStopsAfterTheMemberThatFindsANewContact) {
  Place(P1, Destroyer, 5, 5);
  Place(P2, Destroyer, 5, 7);
  Place(P3, Destroyer, 5, 9);
  Place(E1, Destroyer, 8, 7, 0, 0);  // beside the middle member's target only
  Place(PlayerUnitBase + 4, Destroyer, 30, 30);  // keeps the turn going to the end
  Open();
  Drag(CellMiddle(4, 4), CellMiddle(6, 10));
  ASSERT_EQ(GroupSelection[0], 3);
  // The group keeps its shape around (7, 7): the middle member, nearest the target, goes
  // first, and its sweep at (7, 7) finds the hidden ship.
  Gunner gunner(8, 7, UnitTypes[Destroyer].Fire);
  ClickCell(Qt::RightButton, 7, 7);
  EXPECT_EQ(QPoint(OBJ[P2].X, OBJ[P2].Y), QPoint(7, 7));
  EXPECT_EQ(OBJ[P2].Acted, 1);
  EXPECT_EQ(OBJ[E1].VID, 1);
  EXPECT_EQ(gunner.shots, UnitTypes[Destroyer].Fire);
  EXPECT_TRUE(Reported("New contact: "));
  // The others stay where they were, without an order, free to act.
  EXPECT_EQ(QPoint(OBJ[P1].X, OBJ[P1].Y), QPoint(5, 5));
  EXPECT_EQ(QPoint(OBJ[P3].X, OBJ[P3].Y), QPoint(5, 9));
  for (u16 u : {P1, P3}) {
    EXPECT_EQ(OBJ[u].Acted, 0) << u;
    EXPECT_EQ(QPoint(OBJ[u].X2, OBJ[u].Y2), QPoint(0, 0)) << u;
  }
  // The group is gone and the next unit is selected once.
  EXPECT_EQ(GroupSelection[0], 0);
  EXPECT_EQ(GroupMode, 0);
  EXPECT_EQ(GMARKobj, P1);
  EXPECT_EQ(OBJ[P1].Marked, 1);
  EXPECT_EQ(OBJ[P3].Marked, 0);
  EXPECT_TRUE(Highlighted(6, 6));
  // Each of them now takes a single order.
  ClickCell(Qt::RightButton, 6, 4);
  EXPECT_EQ(QPoint(OBJ[P1].X, OBJ[P1].Y), QPoint(6, 4));
  ClickCell(Qt::LeftButton, 5, 9);
  ASSERT_EQ(GMARKobj, P3);
  ClickCell(Qt::RightButton, 6, 10);
  EXPECT_EQ(QPoint(OBJ[P3].X, OBJ[P3].Y), QPoint(6, 10));
  EXPECT_EQ(OBJ[P1].Acted + OBJ[P3].Acted, 2);
}

TEST_F(Board, StandOnAnUnactedUnitAndOnAnActedOne) {
  Place(P1, Destroyer, 5, 5);
  Place(P2, Destroyer, 9, 5);
  Open();
  QTest::mouseClick(Form1->btSTAND, Qt::LeftButton);
  EXPECT_EQ(OBJ[P1].Acted, 1);
  EXPECT_EQ(QPoint(OBJ[P1].X, OBJ[P1].Y), QPoint(5, 5));
  EXPECT_EQ(GMARKobj, P2);
  ClickCell(Qt::LeftButton, 5, 5);
  ASSERT_EQ(GMARKobj, P1);
  QTest::mouseClick(Form1->btSTAND, Qt::LeftButton);
  EXPECT_EQ(GMARKobj, P1) << "an acted unit only clicks";
  EXPECT_EQ(OBJ[P2].Acted, 0);
}

TEST_F(Board, RepairUpToTheArmourOfTheType) {
  Place(P1, Destroyer, 5, 5);
  Place(P2, HeavyAuxiliary, 6, 5);  // repairs 3
  Place(P3, Destroyer, 20, 20);
  OBJ[P1].oklop = UnitTypes[Destroyer].Armor - 1;
  Open();
  ASSERT_EQ(GMARKobj, P1);
  ASSERT_TRUE(Form1->BtREPAIR->isEnabled());
  QTest::mouseClick(Form1->BtREPAIR, Qt::LeftButton);
  EXPECT_EQ(OBJ[P1].oklop, UnitTypes[Destroyer].Armor);
  EXPECT_EQ(OBJ[P1].Acted, 1);
  EXPECT_FALSE(Form1->BtREPAIR->isEnabled());
  ASSERT_GE(Form1->LBinfo->count(), 2);
  EXPECT_EQ(Form1->LBinfo->item(0)->text().toStdString(), "DE TESTER");
  EXPECT_EQ(Form1->LBinfo->item(1)->text().toStdString(), "           repaired for 1 armor");
  // The strip counts the repaired unit as acted: its first box is silver.
  EXPECT_EQ(Form1->StatusStrip->Image().pixel(9 + 4, 2), GameColour::Silver.rgb());
  EXPECT_NE(GMARKobj, P1);
}

}  // namespace
