#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QLineEdit>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "../platform/contrast.h"
#include "../platform/script.h"
#include "display/airdeploy.h"
#include "display/u75_poruka.h"
#include "fixture.h"
#include "frontend/u00_meni.h"
#include "frontend/u44_jpg.h"
#include "frontend/u80_uvod.h"
#include "rules/ports.h"
#include "state/units.h"

namespace {

constexpr u8 Fighter = 80;  // price 75

// The game screen as the rules' screen; messages and the mission picture are clicked away
// and the message codes kept, message boxes answered.
struct OnGameScreen : Forms {
  std::vector<int> codes;
  std::vector<std::string> boxes;
  QTimer closer;
  bool keepBanner = false;  // the turn banner is left to the test

  void SetUp() override {
    Forms::SetUp();
    InstallScreen(Form1);
    InstallMessageBoxHook([this](const std::string& text) { boxes.push_back(text); });
    QObject::connect(&closer, &QTimer::timeout, [this] {
      if (F70_PORUKA->isVisible() && Form::Active() == F70_PORUKA && !(keepBanner && MessageCode == 1)) {
        codes.push_back(MessageCode);
        QTest::mouseClick(F70_PORUKA, Qt::LeftButton, {}, QPoint(100, 100));
      }
      if (F_JPG->isVisible() && Form::Active() == F_JPG) QTest::mouseClick(F_JPG, Qt::LeftButton, {}, QPoint(400, 300));
    });
    closer.start(2);
    GameType = 3;
    Difficulty = 2;
    ScenarioCode = 42;
    CampaignState.Name = "TEST CAMPAIGN";
  }
  void TearDown() override {
    closer.stop();
    Forms::TearDown();
  }

  bool Shown(int code) {
    return RunUntil([this, code] { return std::find(codes.begin(), codes.end(), code) != codes.end(); }, 5000);
  }
  static QPoint CellMiddle(i32 x, i32 y) {
    return QPoint((x - ViewOriginX) * CellSize - CellSize / 2, (y - ViewOriginY) * CellSize - CellSize / 2);
  }
  static void ClickCell(i32 x, i32 y) { QTest::mouseClick(Form1->EKR, Qt::LeftButton, {}, CellMiddle(x, y)); }
  static void ClickLine(int line) {
    QTest::mouseClick(Form1->PBAVION, Qt::LeftButton, {}, QPoint(60, 23 * (line - 1) + 10));
  }
};

// The game screen of a campaign mission under way, with two own ports near the top-left
// corner of the map: A at (5, 5) and B at (13, 5), and the land around them of the test's
// choosing.
struct AirDeploy : OnGameScreen {
  void SetUp() override {
    OnGameScreen::SetUp();
    F08_UVOD->Show();
    F08_UVOD->Close();
    Form1->Show();
    ASSERT_EQ(GVREME, 1);
    ClearCorner();
    codes.clear();
  }

  // The corner x 1..18, y 1..10 becomes open sea with no unit on it; the ports A and B
  // are the player's only ports.
  static void ClearCorner() {
    for (i32 y = 1; y <= 10; ++y)
      for (i32 x = 1; x <= 18; ++x) {
        const MapCell v = GM(x, y);
        if (v > PlayerUnitBase && v <= LastUnitId) {
          const u16 ship = ShipOfUnitId(static_cast<u16>(v));
          TakeRecordOffMap(ship);
          if (IsTwoCellType(OBJ[ship].TIP)) TakeRecordOffMap(static_cast<u16>(ship + SternOffset));
        }
        GM(x, y) = 0;
      }
    for (u8 p = 1; p <= PortCount(); ++p) Ports[p].Owner = PortOwnerComputer;
    Ports[1].X = 5, Ports[1].Y = 5, Ports[1].Owner = PortOwnerPlayer;
    Ports[2].X = 13, Ports[2].Y = 5, Ports[2].Owner = PortOwnerPlayer;
    ViewOriginX = ViewOriginY = 0;
    GMARKobj = 0;
  }

  // `count` fighters bought and created, as FINISH does.
  static void BuyFighters(u8 count) {
    PurchaseCounts.Fill(0);
    PurchaseSlots.Fill(EmptyPurchaseSlot);
    PurchaseCounts[TypeToPurchaseRow(Fighter)] = count;
    CreatePurchasedUnits();
    PurchaseCounts.Fill(0);
    Form1->RepaintNow();
  }

  // The waiting planes are listed in slot order; the test's planes are the last ones bought.
  static std::vector<u16> Planes() {
    std::vector<u16> planes;
    for (u16 slot = 1; slot <= 100; ++slot) {
      const UnitRecord& u = OBJ[PlayerUnitBase + slot];
      if (u.Active == 1 && u.TIP == Fighter && u.OverlaySet == 1) planes.push_back(PlayerUnitBase + slot);
    }
    return planes;
  }
  // Waits for the hint of the deployment, which comes once the game screen is active.
  bool HintShown() { return Shown(52); }
};

bool LineShowsAPlane(int line) {
  // A waiting plane's line is a silver bar; an empty one is grey, a page line navy.
  return Form1->PBAVION->Image().pixel(120, 23 * (line - 1) + 19) == qRgb(192, 192, 192);
}

}  // namespace

// Twelve fighters over two ports: a list of two pages, a refused cell, a line picked twice,
// and the end of the deployment with its message.
TEST_F(AirDeploy, TwelvePlanesOverTwoPorts) {
  // Free land: 8 cells by port A, 6 by port B, and one four cells off both (refused).
  const std::pair<i32, i32> nearA[] = {{3, 3}, {4, 3}, {5, 3}, {6, 3}, {3, 7}, {4, 7}, {5, 7}, {6, 7}};
  const std::pair<i32, i32> nearB[] = {{12, 3}, {13, 3}, {14, 3}, {12, 7}, {13, 7}, {14, 7}};
  for (auto [x, y] : nearA) GM(x, y) = PlainLand;
  for (auto [x, y] : nearB) GM(x, y) = PlainLand;
  GM(9, 9) = PlainLand;
  BuyFighters(12);
  ASSERT_EQ(AirDeploymentMode, 1);
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(PlanesToDeploy, 12);
  EXPECT_TRUE(Form1->PBAVION->isVisible());
  EXPECT_FALSE(Form1->ISPIS->isVisible());
  EXPECT_FALSE(Form1->btHQ->isEnabled());
  const std::vector<u16> planes = Planes();
  ASSERT_EQ(planes.size(), 12u);
  for (std::size_t i = 0; i < planes.size(); ++i) EXPECT_EQ(OBJ[planes[i]].Y2, i + 1);
  for (int line = 1; line <= 9; ++line) EXPECT_TRUE(LineShowsAPlane(line)) << line;
  EXPECT_FALSE(LineShowsAPlane(10));  // NEXT PAGE

  // No plane picked: a click on the map does nothing.
  ClickCell(3, 3);
  EXPECT_EQ(GM(3, 3), PlainLand);
  // Line 2 picked; sea, land too far and a unit are refused with message 54, the plane stays picked.
  ClickLine(2);
  EXPECT_EQ(PlaneBeingPlaced, planes[1]);
  codes.clear();
  ClickCell(8, 5);
  ClickCell(9, 9);
  EXPECT_EQ(codes, (std::vector<int>{54, 54}));
  EXPECT_EQ(PlaneBeingPlaced, planes[1]);
  Shot("air_deployment");
  ClickCell(3, 3);
  EXPECT_EQ(OBJ[planes[1]].X, 3);
  EXPECT_EQ(GM(3, 3), planes[1]);
  EXPECT_EQ(PlaneBeingPlaced, 0);
  EXPECT_EQ(PlanesToDeploy, 11);
  EXPECT_FALSE(LineShowsAPlane(2));
  ClickLine(2);  // placed already: nothing
  EXPECT_EQ(PlaneBeingPlaced, 0);
  ClickLine(3);
  EXPECT_EQ(PlaneBeingPlaced, planes[2]);
  codes.clear();
  ClickCell(3, 3);  // a unit stands there now
  EXPECT_EQ(codes, std::vector<int>{54});

  // A repaint keeps the numbering: placed lines stay empty.
  Form1->RepaintNow();
  EXPECT_FALSE(LineShowsAPlane(2));
  EXPECT_TRUE(LineShowsAPlane(1));
  EXPECT_EQ(PlaneBeingPlaced, planes[2]);

  // The second page holds planes 10..12; NEXT PAGE turns to it and back.
  ClickLine(10);
  EXPECT_EQ(DeploymentPage, 1);
  for (int line = 1; line <= 3; ++line) EXPECT_TRUE(LineShowsAPlane(line)) << line;
  EXPECT_FALSE(LineShowsAPlane(4));
  ClickLine(1);
  EXPECT_EQ(PlaneBeingPlaced, planes[9]);
  ClickCell(4, 3);
  EXPECT_EQ(OBJ[planes[9]].X, 4);
  ClickLine(10);
  EXPECT_EQ(DeploymentPage, 0);

  // Every other plane of page 1, then the page turns by itself to the planes left.
  std::vector<std::pair<i32, i32>> cells(nearA + 2, nearA + 8);
  cells.insert(cells.end(), nearB, nearB + 6);
  std::size_t next = 0;
  for (int line : {1, 3, 4, 5, 6, 7, 8, 9}) {
    ClickLine(line);
    ASSERT_NE(PlaneBeingPlaced, 0) << line;
    ClickCell(cells[next].first, cells[next].second);
    ++next;
  }
  EXPECT_EQ(DeploymentPage, 1);
  EXPECT_EQ(PlanesToDeploy, 2);
  codes.clear();
  for (int line : {2, 3}) {
    ClickLine(line);
    ClickCell(cells[next].first, cells[next].second);
    ++next;
  }
  EXPECT_EQ(codes, std::vector<int>{51});
  EXPECT_EQ(AirDeploymentMode, 0);
  EXPECT_FALSE(Form1->PBAVION->isVisible());
  EXPECT_TRUE(Form1->ISPIS->isVisible());
  EXPECT_TRUE(Form1->btHQ->isEnabled());
  for (u16 plane : planes) {
    EXPECT_NE(OBJ[plane].X, 0);
    EXPECT_EQ(OBJ[plane].Y2, 0);
    EXPECT_EQ(OBJ[plane].OverlaySet, 0);
  }
  EXPECT_TRUE(boxes.empty());
}

// Planes still wait but no free land is left near an own port: the deployment ends, the
// planes go back and their price is returned; at the start, or after the last cell is taken.
TEST_F(AirDeploy, NoFreeLandLeftEndsTheDeployment) {
  GM(4, 4) = PlainLand;  // one cell for three planes
  const i32 points = PlayerProductionPoints;
  BuyFighters(3);
  ASSERT_TRUE(HintShown());
  ClickLine(1);
  codes.clear();
  ClickCell(4, 4);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(codes, std::vector<int>{51});
  EXPECT_EQ(AirDeploymentMode, 0);
  EXPECT_EQ(WaitingPlaneCount(), 0);
  EXPECT_EQ(PlayerProductionPoints, points + 2 * 75);
  EXPECT_TRUE(Form1->btHQ->isEnabled());
  const std::vector<u16> placed = Planes();
  EXPECT_TRUE(placed.empty());  // the list is over
  EXPECT_EQ(OBJ[GM(4, 4)].TIP, Fighter);

  // A map whose ports have no free land at all: after the hint the deployment ends.
  boxes.clear();
  codes.clear();
  BuyFighters(2);
  ASSERT_EQ(AirDeploymentMode, 1);
  EXPECT_TRUE(RunUntil([] { return AirDeploymentMode == 0; }, 3000));
  EXPECT_EQ(codes, (std::vector<int>{52, 51}));
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(WaitingPlaneCount(), 0);
  EXPECT_EQ(PlayerProductionPoints, points + 2 * 75 + 2 * 75);
  EXPECT_FALSE(Form1->PBAVION->isVisible());
}

// The list's texts and the pick read-out follow the screen's font scale, like every text
// drawn on a canvas.
TEST_F(AirDeploy, ListTextsFollowTheFontScale) {
  GM(4, 4) = PlainLand;
  const double scale = FontScale;
  FontScale = 1.25;
  BuyFighters(1);
  ASSERT_TRUE(HintShown());
  Form1->RepaintNow();
  EXPECT_EQ(Form1->PBAVION->canvas().Font.Size, 10);
  const std::vector<u16> planes = Planes();
  ASSERT_EQ(planes.size(), 1u);
  ClickLine(1);
  EXPECT_EQ(PlaneBeingPlaced, planes[0]);
  EXPECT_EQ(Form1->PBAVION->canvas().Font.Size, 10);
  FontScale = scale;
}

// The yellow texts of a list line (on its silver bar) and of the pick read-out (on grey)
// are legible: beside the yellow, their shadow puts a colour that stands out from the bar.
TEST_F(AirDeploy, ListTextsStandOutFromTheirBars) {
  GM(4, 4) = PlainLand;
  BuyFighters(1);
  ASSERT_TRUE(HintShown());
  ClickLine(1);
  ASSERT_NE(PlaneBeingPlaced, 0);
  const QImage list = Form1->PBAVION->Image();
  struct Area {
    const char* what;
    QRect box;
    QRgb bar;
  };
  const Area areas[] = {{"list line", QRect(47, 1, 140, 18), qRgb(192, 192, 192)},
                        {"pick read-out", QRect(2, 230, 190, 18), qRgb(128, 128, 128)}};
  for (const Area& a : areas) {
    SCOPED_TRACE(a.what);
    bool yellow = false;
    double best = 1.0;
    for (int y = a.box.top(); y <= a.box.bottom(); ++y)
      for (int x = a.box.left(); x <= a.box.right(); ++x) {
        const QRgb c = list.pixel(x, y);
        if (qRed(c) > 224 && qGreen(c) > 224 && qBlue(c) < 64) yellow = true;
        best = std::max(best, Contrast(c, a.bar));
      }
    EXPECT_TRUE(yellow) << "the text is yellow";
    EXPECT_GE(best, 4.5) << "nothing beside the yellow stands out from the bar";
  }
}

// The player's road at turn 0, from the briefing with three cells of land beside an own
// port so that planes can be bought and placed.
struct Road : OnGameScreen {
  std::vector<std::pair<i32, i32>> land;

  void SetUp() override {
    OnGameScreen::SetUp();
    F08_UVOD->Show();
    PlayerProductionPoints = 1000;
    u8 port = 0;
    for (u8 p = 1; p <= PortCount() && port == 0; ++p)
      if (Ports[p].Owner == PortOwnerPlayer) port = p;
    ASSERT_NE(port, 0);
    for (i32 dy = -3; dy <= 3 && land.size() < 3; ++dy)
      for (i32 dx = -3; dx <= 3 && land.size() < 3; ++dx) {
        const i32 x = Ports[port].X + dx, y = Ports[port].Y + dy;
        if ((dx != 0 || dy != 0) && OnMap(x, y) && GM(x, y) < PlayerUnitBase) land.emplace_back(x, y);
      }
    ASSERT_EQ(land.size(), 3u);
    MakeLand();
  }
  void MakeLand() const {
    for (auto [x, y] : land) GM(x, y) = PlainLand;
  }

  // PURCHASE, three fighters bought by clicks, FINISH: back in the briefing.
  static void BuyThreeFighters() {
    ClickAsThePlayer(F08_UVOD->SBTproduct);
    ClickPurchaseRow(TypeToPurchaseRow(Fighter));
    for (int k = 0; k < 3; ++k) ClickAsThePlayer(F6_KUPI->btKUPI);
    ASSERT_EQ(PurchaseCounts[TypeToPurchaseRow(Fighter)], 3);
    ClickAsThePlayer(F6_KUPI->BTfinish);
    ASSERT_TRUE(F08_UVOD->isVisible());
  }

  // Lines 1..3 picked and placed on the land in turn.
  void PlaceThreeFighters() const {
    for (int line = 1; line <= 3; ++line) {
      const i32 x = land[line - 1].first, y = land[line - 1].second;
      ViewOriginX = std::max(0, x - 7);
      ViewOriginY = std::max(0, y - 7);
      Form1->RedrawView();
      ClickLine(line);
      ClickCell(x, y);
    }
  }
};

// After the mission picture and the turn banner the hint comes, the list shows the three
// planes, and placing them ends the deployment.
TEST_F(Road, FightersBoughtBeforeTheFirstTurn) {
  BuyThreeFighters();
  EXPECT_EQ(AirDeploymentMode, 1);
  Click(F08_UVOD->SBTok);
  ASSERT_TRUE(Shown(52));
  EXPECT_EQ(codes.front(), 1);  // the turn banner first
  EXPECT_TRUE(Form1->PBAVION->isVisible());
  EXPECT_EQ(PlanesToDeploy, 3);
  PlaceThreeFighters();
  EXPECT_EQ(AirDeploymentMode, 0);
  EXPECT_EQ(codes.back(), 51);
  EXPECT_TRUE(Form1->ISPIS->isVisible());
}

// SAVE GAME on the first turn's banner while the fighters wait, the game left; LOAD GAME
// of that file later brings them back to the air deployment: the hint, the list with the
// three planes, and placing them ends it.
TEST_F(Road, FightersSavedAtTheBannerAreDeployedAfterTheLoad) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("marevia-air-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string file = (dir / "waiting planes").string();
  BuyThreeFighters();
  keepBanner = true;
  Script save;
  save.Then([] { return Form::Active() == F70_PORUKA && MessageCode == 1; },
            [] { QTest::mouseClick(F70_PORUKA->BTsave, Qt::LeftButton); });
  save.Then([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
            [&] {
              auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
              dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(file));
              QTest::mouseClick(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save),
                                Qt::LeftButton);
              keepBanner = false;
            });
  ASSERT_TRUE(save.Run([] { Click(F08_UVOD->SBTok); }));
  ASSERT_TRUE(fs::exists(file + ".sav"));
  ASSERT_TRUE(Shown(52));

  // Another day: the game is started again and the saved one loaded from the menu.
  Form1->Close();
  ResetGameState();
  ResetCampaignState();
  codes.clear();
  F2_MENI->ChooseSavedGame = [&file] { return file + ".sav"; };
  Script load;
  load.When(F08_UVOD, [this] {
    MakeLand();  // the map came again from its file
    Click(F08_UVOD->SBTok);
  });
  ASSERT_TRUE(load.Run([] { F2_MENI->SBtLOADClick(); }));
  ASSERT_TRUE(Shown(52));
  EXPECT_EQ(AirDeploymentMode, 1);
  EXPECT_TRUE(Form1->PBAVION->isVisible());
  EXPECT_FALSE(Form1->btHQ->isEnabled());
  EXPECT_EQ(PlanesToDeploy, 3);
  for (int line = 1; line <= 3; ++line) EXPECT_TRUE(LineShowsAPlane(line)) << line;
  Shot("air_deployment_after_load");
  PlaceThreeFighters();
  EXPECT_EQ(AirDeploymentMode, 0);
  EXPECT_EQ(codes.back(), 51);
  EXPECT_EQ(WaitingPlaneCount(), 0);
  EXPECT_TRUE(Form1->ISPIS->isVisible());
  fs::remove_all(dir);
}

// During the mission, planes bought through the HQ wait until the game screen is back: then
// the hint comes and the list shows them.
TEST_F(AirDeploy, PlanesBoughtThroughTheHq) {
  GM(4, 4) = PlainLand;
  PlayerProductionPoints = 500;
  WhileModal(*F95_HQ, [] {
    Shot("hq_campaign_fleet");
    Click(F95_HQ->btBUY);
    ClickPurchaseRow(TypeToPurchaseRow(Fighter));
    ClickAsThePlayer(F6_KUPI->btKUPI);
    ClickAsThePlayer(F6_KUPI->BTfinish);
    EXPECT_EQ(AirDeploymentMode, 1);
    EXPECT_EQ(Form::Active(), F95_HQ);
    Click(F95_HQ->btRETURN);
  });
  ASSERT_TRUE(HintShown());
  EXPECT_TRUE(Form1->PBAVION->isVisible());
  EXPECT_FALSE(Form1->btHQ->isEnabled());
  EXPECT_EQ(PlanesToDeploy, 1);
  ClickLine(1);
  ClickCell(4, 4);
  EXPECT_EQ(AirDeploymentMode, 0);
  EXPECT_EQ(codes.back(), 51);
  EXPECT_EQ(PlayerProductionPoints, 500 - 75);
}
