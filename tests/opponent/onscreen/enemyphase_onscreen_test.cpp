// The computer's turn on the game screen: a campaign's first mission opened through the
// briefing, the player's ships standing turn after turn, the computer sailing and firing.
#include <algorithm>
#include <string>
#include <vector>

#include "../../gamescreen/fixture.h"
#include "opponent/enemyphase.h"
#include "rules/fire.h"
#include "rules/moves.h"
#include "rules/ports.h"
#include "rules/turns.h"
#include "state/units.h"

namespace {

struct Cell {
  u8 x = 0, y = 0;
};

std::vector<Cell> ComputerShipCells() {
  std::vector<Cell> cells;
  for (u16 id = EnemyUnitBase + 1; id <= EnemyUnitBase + EnemyShipCount; ++id)
    cells.push_back({OBJ[id].X, OBJ[id].Y});
  return cells;
}

int Moved(const std::vector<Cell>& before) {
  int moved = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const UnitRecord& u = OBJ[EnemyUnitBase + 1 + i];
    if (u.X != 0 && (u.X != before[i].x || u.Y != before[i].y)) ++moved;
  }
  return moved;
}

bool AnyPlayerUnitAttacked() {
  for (u16 id = PlayerUnitBase + 1; id <= PlayerUnitBase + GNOBROD; ++id)
    if (OBJ[id].AttackKinds != 0 || (OBJ[id].Active == 0 && OBJ[id].TIP != 0)) return true;
  return false;
}

bool ReportListHas(const std::string& text) {
  for (int i = 0; i < Form1->LBinfo->count(); ++i)
    if (Form1->LBinfo->item(i)->text().toStdString().find(text) != std::string::npos) return true;
  return false;
}

// The player's side fires as a player does: a right click on a contact in the view that
// the selected unit may shoot at. A wait with no such contact in the view is left as the
// player would leave it, without a shot.
struct ComputerOnScreen : GameScreen {
  QTimer gunner;
  void SetUp() override {
    GameScreen::SetUp();
    QObject::connect(&gunner, &QTimer::timeout, [] {
      if (GameMode != 2) return;
      for (long i = 1; i <= AODSTREL[0]; ++i) {
        const UnitRecord& u = OBJ[AODSTREL[i]];
        if (u.X != 0 && IsCellInView(u.X, u.Y) && CanFireAt(GMARKobj, AODSTREL[i])) {
          ClickCell(Qt::RightButton, u.X, u.Y);
          return;
        }
      }
      GameMode = 1;
    });
    gunner.start(3);
  }
  void TearDown() override {
    gunner.stop();
    GameScreen::TearDown();
  }
};

TEST_F(ComputerOnScreen, ItsShipsSailAndFireWhileThePlayersStand) {
  InstallOpponent();
  StartMission(42);
  ASSERT_EQ(GVREME, 1);
  int moved = 0;
  bool attacked = false, reported = false;
  for (int turn = 1; turn <= 8 && GameOver == 0; ++turn) {
    const std::vector<Cell> before = ComputerShipCells();
    const u16 now = GVREME;
    for (int orders = 0; orders < 300 && GVREME == now && GameOver == 0; ++orders)
      QTest::mouseClick(Form1->btSTAND, Qt::LeftButton);
    ASSERT_TRUE(GVREME == now + 1 || GameOver != 0) << "the turn never ended";
    moved += Moved(before);
    attacked = attacked || AnyPlayerUnitAttacked();
    if (turn == 1) reported = ReportListHas("--------------------------End of 1. turn");
    Shot(("computer_after_turn_" + std::to_string(turn)).c_str());
  }
  EXPECT_GT(moved, 0);
  EXPECT_TRUE(attacked);
  EXPECT_TRUE(reported);
  EXPECT_EQ(EnemyPhaseRunning, 0);
  InstallEnemyPhase(nullptr);
  RecallZoneGroupToPortHook = nullptr;
}

}  // namespace
