#include "fixture.h"

#include "display/gamehooks.h"
#include "display/graphics.h"
#include "display/minimap.h"
#include "display/views.h"
#include "rules/overlays.h"
#include "rules/reach.h"
#include "rules/turns.h"
#include "state/setupnotes.h"

namespace {

TEST_F(GameScreen, FirstActivationSetsTheMissionUpOnce) {
  StartMission();
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(GVREME, 1);
  EXPECT_EQ(banners, 1);
  EXPECT_EQ(codes, (std::vector<int>{1}));
  EXPECT_EQ(GameMode, 1);
  EXPECT_TRUE(IsPlayerUnitId(GMARKobj));
  EXPECT_EQ(Form1->sbtSTR->text(), "STR");
  EXPECT_FALSE(Form1->lbENDTURNPORUKA->isVisible());
  EXPECT_FALSE(Form1->BtPARE->isVisible());
  EXPECT_TRUE(Form1->InfoBitmapsMade);
  Shot("game_first");
  // Activations after a modal form only re-hide and re-show.
  QTest::mouseClick(Form1->btHQ, Qt::LeftButton);
  // Coming back from the HQ activates Form1 again. Had that repeated the set-up, GVREME would be 2
  // and a second banner counted.
  EXPECT_EQ(hqShown, 1);
  EXPECT_EQ(GVREME, 1);
  EXPECT_EQ(banners, 1);
}


constexpr u8 Destroyer = 43;
constexpr u8 Cruiser = 53;
constexpr u16 P1 = PlayerUnitBase + 1, P2 = PlayerUnitBase + 2;

// The edge strips as the mouse meets them.
void Hover(QWidget* strip) { QTest::mouseMove(strip, QPoint(2, 2)); }

TEST_F(Board, EdgeScrollingMovesOneCellAndStopsAtTheEdge) {
  Place(P1, Destroyer, 5, 5);
  Open();
  // With the circle on, a scroll step has to repair more than the new column, which makes the
  // picture comparisons below stricter.
  ShowRangeCircle = 1;
  Form1->RedrawView();
  ASSERT_EQ(ViewOriginX, 0);
  Hover(Form1->Plevi);
  EXPECT_FALSE(Form1->T1SKROL->isActive()) << "nothing lies west of column 1";
  Hover(Form1->Pdesni);
  ASSERT_TRUE(Form1->T1SKROL->isActive());
  EXPECT_EQ(Form1->ScrollDirection, 2);
  Form1->T1SKROLTimer();
  EXPECT_EQ(ViewOriginX, 1);
  // The shifted picture with its new column and the circle is what a full redraw shows.
  const QImage scrolled = Form1->EKR->Image().copy();
  // The redraw paints into the same image, so the shifted picture had to be copied out before it.
  Form1->RedrawView();
  EXPECT_EQ(scrolled, Form1->EKR->Image());
  // The order matters: from origin (1, 0), 1 goes left to (0, 0), 4 down to (0, 1) and 3 up to (0,
  // 0). With 3 before 4 the upward step would start at the edge and the view would end one row
  // down.
  for (u16 d : {1, 4, 3}) {
    Form1->ScrollDirection = d;
    Form1->T1SKROLTimer();
    const QImage shifted = Form1->EKR->Image().copy();
    Form1->RedrawView();
    EXPECT_EQ(shifted, Form1->EKR->Image()) << d;
  }
  EXPECT_EQ(ViewOriginX, 0);
  EXPECT_EQ(ViewOriginY, 0);
  // Over the map box the scrolling stops.
  QTest::mouseMove(Form1->EKR, QPoint(100, 100));
  EXPECT_FALSE(Form1->T1SKROL->isActive());
  // Cells count from 1 and are 42 pixels wide, so with the origin at 0 pixel 100 falls in the
  // third, which covers 85 to 126.
  EXPECT_EQ(Form1->lbX->text(), "3");
  EXPECT_EQ(Form1->lbY->text(), "3");
  EXPECT_EQ(Form1->lbT->text(), "1. turn");
  // At the last column the right strip stops a running scroll.
  ViewOriginX = MapWidth - 14;
  // The bottom strip can still scroll because ViewOriginY is 0. It starts the timer, so that the
  // right strip has a running scroll to stop.
  Hover(Form1->Pdole);
  ASSERT_TRUE(Form1->T1SKROL->isActive());
  Hover(Form1->Pdesni);
  EXPECT_FALSE(Form1->T1SKROL->isActive());
}

// The ship status strip lies over the left part of the bottom strip: the mouse anywhere on
// the bottom strip still scrolls south, and the ship status strip still shows whole.
TEST_F(Board, TheBottomStripScrollsUnderTheShipStatusStrip) {
  Place(P1, Destroyer, 5, 5);
  Open();
  const QRect bottom = Form1->Pdole->geometry();
  ASSERT_TRUE(bottom.intersects(Form1->StatusStrip->geometry()));
  // (The control panel's last row lies on the bottom strip's first one right of x = 590.)
  for (const QPoint at : {bottom.topLeft(), QPoint(300, bottom.top()), QPoint(300, bottom.top() + 1), QPoint(589, bottom.top()),
                          QPoint(594, bottom.top() + 1), QPoint(700, bottom.top() + 2), bottom.bottomLeft(), bottom.bottomRight()}) {
    QTest::mouseMove(Form1, QPoint(100, 100));
    ASSERT_FALSE(Form1->T1SKROL->isActive());
    QTest::mouseMove(Form1, at);
    EXPECT_TRUE(Form1->T1SKROL->isActive()) << at.x() << ", " << at.y();
    EXPECT_EQ(Form1->ScrollDirection, 4);
  }
  // Above the bottom strip the ship status strip is the rest of the screen: no scrolling.
  QTest::mouseMove(Form1, QPoint(300, bottom.top() - 2));
  EXPECT_FALSE(Form1->T1SKROL->isActive());
  // What the screen shows of the strip left of the panel is the strip's picture.
  const QRect strip = Form1->StatusStrip->geometry();
  const QRect seen(strip.left(), strip.top(), Form1->Panel1->x() - strip.left(), strip.height());
  const QImage shown = Form1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.copy(seen), Form1->StatusStrip->Image().convertToFormat(QImage::Format_RGB32).copy(seen.translated(-strip.topLeft())));
}

TEST_F(Board, MiniMapClickNearACornerPutsTheViewAgainstIt) {
  Place(P1, Destroyer, 5, 5);
  Open();
  const int s = MiniMapScale;
  QTest::mouseClick(Form1->SMPBox, Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(QPoint(ViewOriginX, ViewOriginY), QPoint(0, 0));
  QTest::mouseClick(Form1->SMPBox, Qt::LeftButton, {}, QPoint(40 * s - 1, 40 * s - 1));
  // The last origin is the map size less the 14 cells in view: 40 - 14 = 26.
  EXPECT_EQ(QPoint(ViewOriginX, ViewOriginY), QPoint(26, 26));
  // In the middle the clicked cell becomes the view's eighth column and row.
  QTest::mouseClick(Form1->SMPBox, Qt::LeftButton, {}, QPoint(20 * s + 1, 10 * s + 1));
  // One pixel past 20 whole cells is column 21, and 21 - 8 = 13; likewise row 11 gives 3.
  EXPECT_EQ(QPoint(ViewOriginX, ViewOriginY), QPoint(13, 3));
  Shot("minimap_click");
}

TEST_F(Board, ViewSwitchAndBack) {
  Place(P1, Destroyer, 15, 15);
  Open();
  ViewOriginX = ViewOriginY = 10;
  Form1->RedrawView();
  QTest::mouseClick(Form1->sbtSTR, Qt::LeftButton);
  EXPECT_EQ(Form1->sbtSTR->text(), "TAC");
  EXPECT_FALSE(Form1->btSTAND->isEnabled());
  // The strategic view shows 28 cells where the tactical one shows 14, so keeping the centre moves
  // the origin back by half the difference: 10 - 7 = 3.
  EXPECT_EQ(QPoint(ViewOriginX, ViewOriginY), QPoint(3, 3));
  EXPECT_EQ(Form1->CellPitch(), 21);
  // Pixel 21 is the last of the view's first column, 3 + 1 = 4, and pixel 22 the first of its
  // second row, 3 + 2 = 5.
  EXPECT_EQ(Form1->CellFromPixel(21, 22), QPoint(4, 5));
  // No order in the strategic view.
  const u16 selected = GMARKobj;
  Form1->EKRMouseDown(Qt::LeftButton, 300, 300);
  EXPECT_EQ(RubberBandActive, 0);
  EXPECT_EQ(GMARKobj, selected);
  Shot("strategic");
  QTest::mouseClick(Form1->sbtSTR, Qt::LeftButton);
  EXPECT_EQ(Form1->sbtSTR->text(), "STR");
  EXPECT_TRUE(Form1->btSTAND->isEnabled());
  EXPECT_EQ(QPoint(ViewOriginX, ViewOriginY), QPoint(10, 10));
  // From the corner the clamp moves it.
  ViewOriginX = ViewOriginY = 0;
  QTest::mouseClick(Form1->sbtSTR, Qt::LeftButton);
  QTest::mouseClick(Form1->sbtSTR, Qt::LeftButton);
  // Going out, 0 - 7 is clamped to 0; coming back adds 7 all the same, so the earlier origin is
  // not restored.
  EXPECT_EQ(QPoint(ViewOriginX, ViewOriginY), QPoint(7, 7));
}

// Maps smaller than the strategic window each way have no strategic view: no origin of it
// could stay on the map.
TEST_F(Board, StrategicViewOnlyWhereItsWindowFits) {
  // A larger map is not enough by itself: 24 x 24 fits at pitch 30, 27 x 27 has no strategic view,
  // and 28 x 28 fits at pitch 21. The pitch of a disabled case is not checked.
  struct Case {
    i32 w, h;
    bool enabled;
    i32 pitch;
  } cases[] = {{18, 40, false, 0}, {20, 40, false, 0}, {23, 30, false, 0}, {24, 24, true, 30},
               {26, 40, false, 0}, {27, 27, false, 0}, {28, 28, true, 21},  {40, 40, true, 21}};
  for (const Case& c : cases) {
    // The form is closed before the map changes size and shown again after it, so the button's
    // state is that of the new map.
    Form1->Close();
    ResetGameState();
    MapWidth = c.w;
    MapHeight = c.h;
    ClearMap();
    Place(P1, Destroyer, 3, 3);
    Form1->Show();
    EXPECT_EQ(Form1->sbtSTR->isEnabled(), c.enabled) << c.w << "x" << c.h;
    if (!c.enabled) continue;
    QTest::mouseClick(Form1->sbtSTR, Qt::LeftButton);
    EXPECT_EQ(Form1->CellPitch(), c.pitch);
    EXPECT_GE(ViewOriginX, 0);
    EXPECT_LE(ViewOriginX + StrategicViewCells(), MapWidth);
    QTest::mouseMove(Form1->EKR, QPoint(c.pitch + 1, c.pitch));
    // Pixel pitch + 1 is the first of the second column, while pixel pitch is still in the first
    // row; hence + 2 across and + 1 down.
    EXPECT_EQ(Form1->lbX->text().toInt(), ViewOriginX + 2);
    EXPECT_EQ(Form1->lbY->text().toInt(), ViewOriginY + 1);
    QTest::mouseClick(Form1->sbtSTR, Qt::LeftButton);
  }
}

TEST_F(Board, SelectionBlinksOnlyWhileTheScreenIsActive) {
  Place(P1, Destroyer, 5, 5);
  Open();
  ASSERT_EQ(GMARKobj, P1);
  const QPoint cell = CellMiddle(5, 5);
  const QImage marked = Form1->EKR->Image().copy(QRect(cell - QPoint(21, 21), QSize(42, 42)));
  // The phase is set by hand so that the next tick is known to be the one that hides the mark.
  BlinkPhase = 0;
  Form1->TblinkTimer();
  EXPECT_EQ(BlinkPhase, 1);
  // The blink changes the picture alone; the unit stays marked in its record.
  EXPECT_EQ(OBJ[P1].Marked, 1);
  EXPECT_NE(Form1->EKR->Image().copy(QRect(cell - QPoint(21, 21), QSize(42, 42))), marked);
  Form1->TblinkTimer();
  EXPECT_EQ(Form1->EKR->Image().copy(QRect(cell - QPoint(21, 21), QSize(42, 42))), marked);
  EnemyPhaseRunning = 1;
  Form1->TblinkTimer();
  EXPECT_EQ(BlinkPhase, 0);
  EnemyPhaseRunning = 0;
}

TEST_F(Board, AltF4EndsTheGameAndF4AloneDoesNothing) {
  Place(P1, Destroyer, 5, 5);
  Open();
  int exits = 0;
  // The hook stands in for leaving the program and holds a reference to the local counter, so it
  // must be removed before the test returns.
  InstallExitToDesktop([&] { ++exits; });
  QTest::keyClick(Form1, Qt::Key_F4);
  // Alt has to be the sole modifier: Ctrl+Alt+F4 counts as no exit.
  QTest::keyClick(Form1, Qt::Key_F4, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_TRUE(boxes.empty());
  QTest::keyClick(Form1, Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(boxes, (std::vector<std::string>{"GAME OVER. NEXT TIME USE EXIT BUTTON"}));
  EXPECT_EQ(GameOver, 1);
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_FALSE(Form1->InfoBitmapsMade) << "the close releases the panel's pictures";
  InstallExitToDesktop(nullptr);
}

TEST_F(Board, ATurnStartsWhileAnotherFormIsActive) {
  Place(P1, Destroyer, 5, 5);
  Open();
  // Set by hand so that the new turn has a flag to clear.
  OBJ[P1].Acted = 1;
  F88_SKOR->Show();
  ASSERT_EQ(Form::Active(), F88_SKOR);
  StartPlayerTurn();
  EXPECT_EQ(GVREME, 2);
  EXPECT_EQ(OBJ[P1].Acted, 0);
  EXPECT_EQ(banners, 2);
  F88_SKOR->Close();
}

TEST_F(Board, ALoadedGameIsSetUpOnceAndGetsItsCornerOverlaysBack) {
  Place(P1, Cruiser, 10, 10, 1);  // diagonal
  Place(P2, Destroyer, 5, 5);
  GpM.Fill(0);  // as a load leaves it: overlays are not saved
  // The set-up adds one to the turn, as it does from 0 in a new game, so 4 is shown as 5.
  GVREME = 4;
  JustLoaded = 1;
  Form1->Show();
  EXPECT_EQ(GVREME, 5);
  EXPECT_EQ(banners, 1);
  EXPECT_EQ(JustLoaded, 0) << "cleared by the first paint";
  bool overlay = false;
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 y = 1; y <= MapHeight; ++y) overlay = overlay || GpM(x, y) != 0;
  EXPECT_TRUE(overlay);
  // Later activations set nothing up.
  Form1->btHQClick();
  EXPECT_EQ(GVREME, 5);
  EXPECT_EQ(banners, 1);
}

TEST_F(Board, WhatTheSetUpLeftOutIsInTheReportList) {
  Place(P1, Destroyer, 5, 5);
  // The notes outlive a single test, so they are emptied before and after.
  ClearSetUpNotes();
  NoteSetUpProblem("No free place in the home areas for DE ONE; it is left out.");
  Open();
  ASSERT_EQ(Form1->LBinfo->count(), 1);
  EXPECT_EQ(Form1->LBinfo->item(0)->text(), "No free place in the home areas for DE ONE; it is left out.");
  // A note made while the screen is open reaches the list at once, and goes in at the top.
  NoteSetUpProblem("No free place in the home areas for DE TWO; it is left out.");
  EXPECT_EQ(Form1->LBinfo->item(0)->text(), "No free place in the home areas for DE TWO; it is left out.");
  ClearSetUpNotes();
}

TEST_F(Board, EndOfTheMissionClosesTheScreenForTheEndForm) {
  Place(P1, Destroyer, 5, 5);
  Open();
  int shown = 0;
  // The end form is called for after Form1 has gone, so visibility is checked inside the hook, at
  // that very moment.
  InstallEndOfMissionForm([&] {
    ++shown;
    EXPECT_FALSE(Form1->isVisible());
  });
  Form1->InsertReportLine("a line");
  Form1->EndMission();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Form1->LBinfo->count(), 0);
  InstallEndOfMissionForm(nullptr);
}

}  // namespace

// The turn and the production points on the panel are those of the game as it stands: a new
// turn and points spent while another form was over the screen show without a mouse move.
TEST_F(Board, TheTurnAndThePointsOnThePanelAreCurrent) {
  Place(P1, Destroyer, 5, 5);
  PlayerProductionPoints = 140;
  Open();
  EXPECT_EQ(Form1->lbT->text().toStdString(), std::to_string(GVREME) + ". turn");
  EXPECT_EQ(Form1->LBpare->text().toStdString(), "PP: 140");
  OBJ[P1].Acted = 1;
  StartPlayerTurn();
  EXPECT_EQ(Form1->lbT->text().toStdString(), std::to_string(GVREME) + ". turn");
  F88_SKOR->Show();
  PlayerProductionPoints = 90;  // spent on the purchase screen over the HQ
  F88_SKOR->Close();
  // Closing the form on top activates Form1 again, and that alone has to refresh the label.
  EXPECT_EQ(Form1->LBpare->text().toStdString(), "PP: 90");
}
