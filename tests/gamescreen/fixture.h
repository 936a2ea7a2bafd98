#pragma once
// The game screen over the built game folder: a campaign mission set up by the briefing,
// the turn banners clicked away as the player would, message boxes answered, a fake clock.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <vector>

#include "../platform/app.h"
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

// Saves what the screen shows when MAREVIA_SHOTS names a folder, for looking at.
inline void Shot(const std::string& name) {
  const char* folder = std::getenv("MAREVIA_SHOTS");
  if (!folder) return;
  QCoreApplication::processEvents();
  QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

struct GameScreen : ::testing::Test {
  FakeClock clock{1000, 1};
  std::string savedFolder = GameFolder;
  std::vector<std::string> boxes;  // texts of the message boxes shown
  int banners = 0;                 // message forms clicked away
  std::vector<int> codes;          // their MessageCodes
  int hqShown = 0;
  QTimer closer;

  void SetUp() override {
    TestApp();
    InstallClock(&clock);
    GameFolder = MAREVIA_GAME_DIR;
    InitUnitTypes();
    static bool graphics = false;
    if (!graphics) {
      LoadGraphics();
      graphics = true;
    }
    ResetGameState();
    ResetCampaignState();
    CurrentScenario = ScenarioRecord{};
    CreateForms();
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

  // The first mission of a campaign, set up by the briefing, and the game screen opened on it.
  void StartMission(u8 code = 42) {
    GameType = 3;
    Difficulty = 2;
    ScenarioCode = code;
    CampaignState.Name = "TEST CAMPAIGN";
    F08_UVOD->Show();
    F08_UVOD->Close();
    Form1->Show();
  }

  // The map-box pixel at the middle of map cell (x, y) in the tactical view.
  static QPoint CellMiddle(i32 x, i32 y) {
    return QPoint((x - ViewOriginX) * CellSize - CellSize / 2, (y - ViewOriginY) * CellSize - CellSize / 2);
  }
  static void Click(Qt::MouseButton button, QPoint at) { QTest::mouseClick(Form1->EKR, button, {}, at); }
  static void ClickCell(Qt::MouseButton button, i32 x, i32 y) { Click(button, CellMiddle(x, y)); }
};
