// The info panel and the status strip on the real game screen: what the selection, the
// hover over an enemy, a group and a shot leave on them.
#include "fixture.h"

#include <algorithm>

#include "display/infopanel.h"
#include "display/u1_glavni.h"
#include "rules/fire.h"

namespace {

constexpr u8 Destroyer = 43;
constexpr u8 Cruiser = 53;
constexpr u16 P1 = PlayerUnitBase + 1, P2 = PlayerUnitBase + 2, P3 = PlayerUnitBase + 3;
constexpr u16 E1 = EnemyUnitBase + 1;

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
QRgb Rgb(const QColor& c) { return c.rgb() & 0xFFFFFF; }

// The block of a unit at its origin: the frame in the side colour and the side's flag.
void ExpectBlockOf(u16 unit, int top) {
  const QImage& panel = Form1->ISPIS->Image();
  const bool player = IsPlayerUnitId(unit);
  EXPECT_EQ(At(panel, 3, top + 50), Rgb(player ? GameColour::Navy : GameColour::Red)) << unit;
  EXPECT_EQ(At(panel, 5, top + 60), Rgb(GameColour::Silver)) << unit;
  EXPECT_EQ(At(panel, 148 + 26, top + 34 + 16),
            FlagImages.Image((player ? PlayerSide : EnemySide) - 1).pixel(26, 16) & 0xFFFFFF)
      << unit;
}

// True when the rows of the panel from `top` on show `ground` unchanged, from its row
// `from` on.
bool ShowsGround(const QImage& ground, int top, int from = 0) {
  const QImage& panel = Form1->ISPIS->Image();
  for (int y = top; y < 290; ++y)
    for (int x = 0; x < 205; ++x)
      if (At(panel, x, y) != At(ground, x, y - top + from)) {
        ADD_FAILURE() << "(" << x << "," << y << ") is " << std::hex << At(panel, x, y) << " not " << At(ground, x, y - top + from);
        return false;
      }
  return true;
}

// Every change of the panel comes on the screen at the next turn of the message loop, not
// only into its picture: what shows of it above the control panel is the picture.
void ExpectPanelOnScreen(const char* step) {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  PaintBox* box = Form1->ISPIS;
  const QPoint origin = box->mapToGlobal(QPoint(0, 0));
  const int rows = std::min(box->height(), Form1->Panel1->y() - box->y());
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < box->width(); ++x)
      if (At(screen, origin.x() + x, origin.y() + y) != At(box->Image(), x, y)) {
        ADD_FAILURE() << step << ": the screen shows another panel at (" << x << "," << y << ")";
        return;
      }
}

TEST_F(Board, ThePanelShowsTheSelectionAndTheEnemyUnderTheMouse) {
  Place(P1, Destroyer, 5, 5);
  Place(P2, Cruiser, 10, 5);
  Place(E1, Destroyer, 8, 8);
  Open();
  ASSERT_EQ(GMARKobj, P1);
  EXPECT_EQ(Form1->ISPIS->size(), QSize(205, 290));
  ExpectBlockOf(P1, 0);
  ExpectPanelOnScreen("the first selection");
  Shot("panel_own");

  Form1->EKRMouseMove(CellMiddle(8, 8).x(), CellMiddle(8, 8).y());
  EXPECT_EQ(HoveredEnemy, E1);
  ExpectBlockOf(P1, 0);
  ExpectBlockOf(E1, 130);
  ExpectPanelOnScreen("the enemy under the mouse");
  Shot("panel_enemy");
  Form1->EKRMouseMove(CellMiddle(15, 15).x(), CellMiddle(15, 15).y());
  EXPECT_EQ(HoveredEnemy, 0);
  EXPECT_TRUE(ShowsGround(Form1->EnemyInfoBackground, 130)) << "the lower block is cleared";
  ExpectBlockOf(P1, 0);

  // A group caught with the band: the panel lists it, and the list comes back after the
  // mouse rested on an enemy.
  Drag(CellMiddle(4, 4), CellMiddle(11, 6));
  ASSERT_EQ(GroupSelection[0], 2);
  EXPECT_TRUE(ShowsGround(Form1->PlayerInfoBackground, 60, 60)) << "the list of two lines";
  ExpectPanelOnScreen("the group");
  Shot("panel_group");
  Form1->EKRMouseMove(CellMiddle(8, 8).x(), CellMiddle(8, 8).y());
  ExpectBlockOf(E1, 130);
  Form1->EKRMouseMove(CellMiddle(15, 15).x(), CellMiddle(15, 15).y());
  EXPECT_TRUE(ShowsGround(Form1->PlayerInfoBackground, 60, 60)) << "the group list is back";
}

TEST_F(Board, TheStripCountsWhatHasActedAndTheBarsFollowAShot) {
  Place(P1, Destroyer, 5, 5);
  Place(P2, Cruiser, 10, 5);
  Place(P3, Destroyer, 20, 20);
  Place(E1, Destroyer, 6, 5);
  Open();
  const QImage& strip = Form1->StatusStrip->Image();
  const auto boxColour = [&strip](int n) { return At(strip, 9 + 12 * (n - 1) + 4, 594 - StatusStripTop); };
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(boxColour(n), Rgb(GameColour::Navy)) << n;
  EXPECT_EQ(boxColour(4), 0x808080u) << "three units, three boxes";

  ClickCell(Qt::LeftButton, 10, 5);
  ClickCell(Qt::RightButton, 12, 6);  // P2 moves and has acted
  ASSERT_EQ(OBJ[P2].Acted, 1);
  EXPECT_EQ(boxColour(1), Rgb(GameColour::Silver)) << "the first box stands for any unit that has acted";
  EXPECT_EQ(boxColour(2), Rgb(GameColour::Navy));
  EXPECT_EQ(boxColour(3), Rgb(GameColour::Navy));

  // A shot of the selected destroyer: its FIRE bar loses a box, and the enemy's ARMOR too.
  ASSERT_EQ(GMARKobj, P1);
  Form1->EKRMouseMove(CellMiddle(6, 5).x(), CellMiddle(6, 5).y());
  ASSERT_EQ(HoveredEnemy, E1);
  const QImage& panel = Form1->ISPIS->Image();
  const int fire = OBJ[P1].PALJBA, armour = OBJ[E1].oklop;
  ASSERT_GE(fire, 1);
  EXPECT_EQ(At(panel, 68 + 7 * fire + 2, 75 + 2), Rgb(GameColour::Red));
  EXPECT_EQ(At(panel, 68 + 7 * armour + 2, 130 + 90 + 2), Rgb(GameColour::Black));
  ASSERT_TRUE(FireAtTarget(P1, E1));
  EXPECT_EQ(At(panel, 68 + 7 * fire + 2, 75 + 2), Rgb(GameColour::Silver)) << "a shot spent";
  EXPECT_EQ(At(panel, 68 + 7 * (fire - 1) + 2, 75 + 2), fire > 1 ? Rgb(GameColour::Red) : Rgb(GameColour::Silver));
  EXPECT_EQ(At(panel, 68 + 7 * armour + 2, 130 + 90 + 2), Rgb(GameColour::Silver)) << "an armour point lost";
  EXPECT_EQ(At(panel, 68 + 7 * (armour - 1) + 2, 130 + 90 + 2), Rgb(GameColour::Black));
  Shot("panel_after_a_shot");
}

TEST_F(Board, MessagesOverTheGameScreen) {
  Place(P1, Destroyer, 5, 5);
  Place(E1, Destroyer, 8, 8);
  Open();
  closer.stop();
  Ports[0].X = 2;
  Ports[1] = PortRecord{3, 3, 1, 1, 0, 1, 1};
  Ports[2] = PortRecord{30, 30, 2, 2, 0, 2, 0};
  const auto show = [](u8 code, const char* shot) {
    QTimer::singleShot(100, [shot] {
      Shot(shot);
      QTest::mouseClick(F70_PORUKA, Qt::LeftButton, {}, QPoint(300, 200));
    });
    Form1->ShowMessage(code);
    EXPECT_FALSE(F70_PORUKA->isVisible()) << shot;
  };
  show(131, "message_port_taken");
  show(102, "message_port_liberated");
  show(1, "message_banner_on_the_game_screen");
  EXPECT_EQ(Form::Active(), Form1);
}

}  // namespace
