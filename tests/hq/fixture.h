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
#include "../platform/gameforms.h"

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
    StartGameForms(clock);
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

// A mission under way: the player's side 1 against side 2.
struct InMission : Forms {
  void SetUp() override {
    Forms::SetUp();
    GameType = 2;
    PlayerSide = 1;
    EnemySide = 2;
    GVREME = 3;
  }
};

// `count` living player units of `type` in the next player slots, with these points.
inline void AddLivingUnits(u8 type, int count, u8 shots = 2, u8 armour = 4, u8 speed = 3) {
  for (int k = 0; k < count; ++k) {
    UnitRecord& u = OBJ[PlayerUnitBase + GNOBROD + 1];
    u.Active = 1;
    u.TIP = type;
    u.BMP = UnitTypes[type].PictureRow;
    u.IME = "UNIT " + std::to_string(GNOBROD + 1);
    u.PALJBA = shots;
    u.oklop = armour;
    u.Speed = speed;
    ++GNOBROD;
  }
}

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

// A click that comes the way the window system's clicks come: through the window, where a
// modal form blocks the forms below it.
inline void ClickAsThePlayer(QWidget* button) {
  QWidget* top = button->window();
  const QPoint at = button->mapTo(top, button->rect().center());
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
}

// Clicks grid row `row` (1..41) of the purchase screen, as the player picks a type.
inline void ClickPurchaseRow(int row) {
  QTableWidget* grid = F6_KUPI->DG1;
  const QModelIndex index = grid->model()->index(row - 1, 1);
  grid->scrollTo(index);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}
