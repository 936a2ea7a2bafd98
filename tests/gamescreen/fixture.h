#pragma once
// The game screen over the built game folder: a campaign mission set up by the briefing,
// the turn banners clicked away as the player would, message boxes answered, a fake clock.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../platform/app.h"
#include "../platform/script.h"
#include "core/clock.h"
#include "core/paths.h"
#include "display/game_forms.h"
#include "display/graphics.h"
#include "display/mapsurfaces.h"
#include "frontend/forms.h"
#include "frontend/menu_forms.h"
#include "platform/messagebox.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/scenario.h"
#include "state/unittypes.h"
#include "state/units.h"
#include "../platform/gameforms.h"
#include "../rules/placeunit.h"

struct GameScreen : ::testing::Test {
  FakeClock clock{1000, 1};
  std::string savedFolder = GameFolder;
  std::vector<std::string> boxes;  // texts of the message boxes shown
  int banners = 0;                 // message forms clicked away
  std::vector<int> codes;          // their MessageCodes
  int hqShown = 0;
  QTimer closer;

  void SetUp() override {
    StartGameForms(clock);
    // The selection's blink is driven by hand where a test wants it: the real 300 ms one would
    // redraw the selected cell between two pictures compared whenever the machine is slow.
    Form1->Tblink->stop();
    InstallMessageBoxHook([this](const std::string& text) { boxes.push_back(text); });
    // The message form is shown modally: a click closes it, as the player's would.
    QObject::connect(&closer, &QTimer::timeout, [this] {
      if (F70_PORUKA && F70_PORUKA->isVisible() && Form::Active() == F70_PORUKA) {
        ++banners;
        codes.push_back(MessageCode);
        QTest::mouseClick(F70_PORUKA, Qt::LeftButton, {}, QPoint(100, 100));
      }
      if (F95_HQ && F95_HQ->isVisible() && Form::Active() == F95_HQ) {
        ++hqShown;
        QTest::mouseClick(F95_HQ->btRETURN, Qt::LeftButton);
      }
    });
    closer.start(2);
  }
  void TearDown() override {
    closer.stop();
    InstallMessageBoxHook(nullptr);
    for (Form* f : CreatedForms()) f->Close();
    DestroyForms();
    ResetGameState();
    ResetCampaignState();
    GameFolder = savedFolder;
    InstallClock(nullptr);
  }

  // The first mission of a campaign, set up by the briefing at turn 0.
  static void BriefMission(u8 code) {
    GameType = 3;
    Difficulty = 2;
    ScenarioCode = code;
    CampaignState.Name = "TEST CAMPAIGN";
    F08_UVOD->Show();
    F08_UVOD->Close();
  }
  // The same, and the game screen opened on it.
  void StartMission(u8 code = 42) {
    BriefMission(code);
    Form1->Show();
  }

  // The map-box pixel at the middle of map cell (x, y) in the tactical view.
  static QPoint CellMiddle(i32 x, i32 y) {
    return QPoint((x - ViewOriginX) * CellSize - CellSize / 2, (y - ViewOriginY) * CellSize - CellSize / 2);
  }
  static void Click(Qt::MouseButton button, QPoint at) { QTest::mouseClick(Form1->EKR, button, {}, at); }
  static void ClickCell(Qt::MouseButton button, i32 x, i32 y) { Click(button, CellMiddle(x, y)); }
};

// An open sea of 40 x 40 cells with the units a test puts on it; Open shows the game screen
// at turn 0, whose set-up and first banner run as in a game.
struct Board : GameScreen {
  void SetUp() override {
    GameScreen::SetUp();
    GameType = 2;
    PlayerSide = 1;
    EnemySide = 2;
    GFINALE = 1;
    GameOver = 0;  // the briefing clears it before a game
    MapWidth = MapHeight = 40;
    ClearMap();
    BuildFirePatterns();
    AODSTREL.Fill(0);
    AGONIC.Fill(0);
  }

  // A unit of `type` in play on (x, y); a two-cell ship gets its stern behind it.
  u16 Place(u16 id, u8 type, u8 x, u8 y, u8 heading = 0, u8 visible = 1) {
    PlaceUnitInPlay(id, type, x, y, heading, visible);
    OBJ[id].IME = "TESTER";
    OBJ[id].BMP = static_cast<u16>(UnitTypes[type].PictureRow);
    return id;
  }

  void Open() {
    Form1->Show();
    ASSERT_EQ(GVREME, 1);
  }

  // A rubber band dragged with the mouse from one map-box pixel to another.
  static void Drag(QPoint from, QPoint to) {
    QTest::mousePress(Form1->EKR, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), Form1->EKR->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Form1->EKR, &move);
    QTest::mouseRelease(Form1->EKR, Qt::LeftButton, {}, to);
  }
};
