#pragma once
// The game's own folder, pictures and forms, a recording screen and a fake clock, with
// every mission and campaign variable clean; and the helpers that drive the forms.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>

#include "../platform/app.h"
#include "core/clock.h"
#include "core/paths.h"
#include "display/game_forms.h"
#include "display/graphics.h"
#include "frontend/forms.h"
#include "platform/messagebox.h"
#include "rules/recording_screen.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/purchaselist.h"
#include "state/scenario.h"
#include "state/unittypes.h"

// Saves what the screen shows when MAREVIA_SHOTS names a folder, for looking at.
inline void Shot(const std::string& name) {
  const char* folder = std::getenv("MAREVIA_SHOTS");
  if (!folder) return;
  QCoreApplication::processEvents();
  QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

inline std::string Caption(const QWidget* w) {
  if (auto* label = dynamic_cast<const QLabel*>(w)) return label->text().toStdString();
  if (auto* button = dynamic_cast<const QAbstractButton*>(w)) return button->text().toStdString();
  return {};
}

struct Forms : ::testing::Test {
  FakeClock clock{1000, 1};
  std::string savedFolder = GameFolder;
  RecordingScreen screen;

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
    InstallScreen(&screen);
  }
  void TearDown() override {
    InstallScreen(nullptr);
    InstallMessageBoxHook(nullptr);
    InstallYesNoHook(nullptr);
    for (Form* f : CreatedForms()) f->Close();
    DestroyForms();
    ResetGameState();
    ResetCampaignState();
    GameFolder = savedFolder;
    InstallClock(nullptr);
  }

  // The message-form codes shown so far, and -1 for each standard message box.
  std::vector<int> Messages() const {
    std::vector<int> out;
    for (const ScreenCall& call : screen.Calls) {
      if (call.Kind == ScreenCallKind::ShowMessage) out.push_back(call.A);
      if (call.Kind == ScreenCallKind::ShowMessageBox) out.push_back(-1);
    }
    return out;
  }
};

// Runs `body` once the modal form `form` is up and active, then waits for ShowModal to return.
inline void WhileModal(Form& form, const std::function<void()>& body) {
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &form, [&] {
    if (!form.isVisible() || Form::Active() != &form) return;
    poll.stop();
    body();
  });
  poll.start(5);
  form.ShowModal();
}

inline void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
