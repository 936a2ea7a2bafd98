// The whole road of a player: from the main menu through difficulty, selection, briefing and
// the mission picture into the game screen, a move ordered with the mouse, and the turn
// ended; then a second game in the same run.
#include "fixture.h"

#include <filesystem>
#include <unistd.h>

#include "display/minimap.h"
#include "display/u05_kupi.h"
#include "display/u95_hq.h"
#include "frontend/u00_meni.h"
#include "frontend/u04_side.h"
#include "frontend/u130_tekst.h"
#include "frontend/u80_uvod.h"
#include "frontend/u85_kraj.h"
#include "opponent/enemyphase.h"
#include "opponent/sectors.h"
#include "rules/fire.h"
#include "rules/turns.h"
#include "state/saves.h"
#include "state/zones.h"

namespace {

void Press(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

void ClickRow(TF04_SIDE* form, int row) {
  const QRect cell = form->dg1->visualItemRect(form->dg1->item(row - 1, 3));
  QTest::mouseClick(form->dg1->viewport(), Qt::LeftButton, {}, cell.center());
}

// A highlighted cell of the selected unit's move range, other than its own.
QPoint HighlightedCellInView() {
  for (i32 x = ViewOriginX + 1; x <= ViewOriginX + ViewColumns; ++x)
    for (i32 y = ViewOriginY + 1; y <= ViewOriginY + ViewRows; ++y) {
      if (!GM.InRange(x, y)) continue;
      DecodeCell(x, y);
      if (CellInfo.Highlight == 1 && GM(x, y) < FirstUnitId) return QPoint(x, y);
    }
  return {};
}

// While the rules wait for a fire target, a right click on a contact the unit can hit.
struct Gunner {
  QTimer timer;
  int shots = 0;
  Gunner() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (GameMode != 2) return;
      for (long i = 1; i <= AODSTREL[0]; ++i) {
        const u16 c = AODSTREL[i];
        if (OBJ[c].X == 0 || !CanFireAt(GMARKobj, c)) continue;
        ++shots;
        const QPoint at = GameScreen::CellMiddle(OBJ[c].X, OBJ[c].Y);
        Form1->EKRMouseDown(Qt::RightButton, at.x(), at.y());
        return;
      }
    });
    timer.start(3);
  }
};

struct Road : GameScreen {
  void SetUp() override {
    GameScreen::SetUp();
    StartupFormShown = 1;
    GraphicsLoaded = 1;
    DisplayModeChanged = 0;
    FontScale = 1.0;
    InstallOpponent();
  }
  void TearDown() override {
    InstallEnemyPhase(nullptr);
    GameScreen::TearDown();
  }

  // NEW MISSION, row `row` of the selection, OK, the picture: the game screen at turn 1.
  void PlayUpToTheGameScreen(int row) {
    Script s;
    s.When(F130_TEKST, [] { Press(F130_TEKST->Button1); });
    s.When(F04_SIDE, [row] {
      ClickRow(F04_SIDE, row);
      Press(F04_SIDE->SBtNEXT);
    });
    s.When(F08_UVOD, [] { Press(F08_UVOD->SBTok); });
    s.When(F_JPG, [] { QTest::mouseClick(F_JPG, Qt::LeftButton, {}, QPoint(400, 300)); });
    ASSERT_TRUE(s.Run([] { Press(F2_MENI->BTsSCEN); }));
    ASSERT_TRUE(RunUntil([] { return Form::Active() == Form1 && GVREME == 1; }));
  }

  // One move with the right mouse button, then STAND for every other unit until the turn
  // has ended and the next one begun.
  void MoveAndEndTheTurn() {
    const i32 turn = GVREME;
    const u16 mover = GMARKobj;
    ASSERT_TRUE(IsPlayerUnitId(mover));
    const QPoint from(OBJ[mover].X, OBJ[mover].Y);
    const QPoint target = HighlightedCellInView();
    ASSERT_FALSE(target.isNull()) << "the selected unit shows its move range";
    Gunner gunner;
    ClickCell(Qt::RightButton, target.x(), target.y());
    EXPECT_EQ(OBJ[mover].Acted, 1);
    EXPECT_NE(QPoint(OBJ[mover].X, OBJ[mover].Y), from);
    Shot("road_moved");
    for (int n = 0; n < 200 && GVREME == turn && GameOver == 0; ++n) QTest::mouseClick(Form1->btSTAND, Qt::LeftButton);
    EXPECT_EQ(GVREME, turn + 1);
    EXPECT_EQ(GameMode, 1);
    EXPECT_EQ(Form::Active(), Form1);
    EXPECT_FALSE(Form1->lbENDTURNPORUKA->isVisible());
  }
};

TEST_F(Road, FromTheMainMenuIntoAMoveAndTheEndOfTheTurnTwice) {
  F2_MENI->Show();
  PlayUpToTheGameScreen(1);
  EXPECT_FALSE(F08_UVOD->isVisible());
  EXPECT_FALSE(F_JPG->isVisible());
  EXPECT_EQ(codes, (std::vector<int>{1}));
  Shot("road_game");
  MoveAndEndTheTurn();
  EXPECT_EQ(codes.back(), 1);

  // The second game of the run, from the main menu again, in the strategic view at the end.
  QTest::mouseClick(Form1->sbtSTR, Qt::LeftButton);
  Form1->Close();
  F2_MENI->Show();
  ResetGameState();
  ASSERT_EQ(Form::Active(), F2_MENI);
  PlayUpToTheGameScreen(2);
  EXPECT_EQ(Form1->sbtSTR->text(), "STR") << "a new mission starts in the tactical view";
  EXPECT_EQ(GroupMode, 0);
  EXPECT_EQ(Form1->LBinfo->count(), 0);
  MoveAndEndTheTurn();
}

// A saved game of a campaign mission on turn 3, a file in the temporary folder while it
// lives; the game state is clean again once it is written.
struct SavedMission {
  std::string path;
  explicit SavedMission(u8 code) {
    ResetGameState();
    ResetCampaignState();
    GameScreen::BriefMission(code);
    GVREME = 3;
    path = SaveGame((std::filesystem::temp_directory_path() / ("marevia-road-" + std::to_string(getpid()))).string());
    ResetGameState();
    ResetCampaignState();
    CurrentScenario = ScenarioRecord{};
  }
  ~SavedMission() { std::filesystem::remove(path); }
};

// The sector counts of the playable zones as they stand, and as the map in play makes them.
std::vector<int> SectorCounts() {
  std::vector<int> counts;
  for (long z = 5; z <= 4 + ZoneCount && z <= AiZones.kHi; ++z) counts.push_back(AiZones[z].SectorCount);
  return counts;
}
std::vector<int> SectorCountsOfTheMap() {
  PrepareAiZones();
  return SectorCounts();
}

// The HQ's purchase hides the game screen; a mission left from the HQ after it still lets
// the game screen go, so the game loaded next is set up as its own: its banner and turn,
// its map's zones and its mini-map.
TEST_F(Road, AMissionLeftAfterAPurchaseLetsTheLoadedGameSetUp) {
  const SavedMission save(72);
  F2_MENI->Show();
  PlayUpToTheGameScreen(1);
  const i32 firstWidth = MapWidth;
  closer.stop();  // the HQ is answered here, not sent back to the map
  InstallYesNoHook([](const std::string&) { return true; });
  Script leave;
  leave.When(F95_HQ, [] { Press(F95_HQ->btBUY); });
  leave.When(F6_KUPI, [] {
    EXPECT_FALSE(Form1->isVisible());
    Press(F6_KUPI->BTfinish);
  });
  leave.When(F95_HQ, [] { Press(F95_HQ->btEND); });
  leave.When(F85_KRAJ, [] { Press(F85_KRAJ->SBtOK); });
  ASSERT_TRUE(leave.Run([] { Press(Form1->btHQ); }));
  ASSERT_TRUE(RunUntil([] { return Form::Active() == F2_MENI && !ContinueAfterMissionPending(); }));
  InstallYesNoHook(nullptr);
  EXPECT_FALSE(Form1->isVisible());

  codes.clear();
  closer.start(2);
  F2_MENI->ChooseSavedGame = [&save] { return save.path; };
  Script load;
  load.When(F08_UVOD, [] { Press(F08_UVOD->SBTok); });
  ASSERT_TRUE(load.Run([] { Press(F2_MENI->SBtLOAD); }));
  ASSERT_TRUE(RunUntil([this] { return Form::Active() == Form1 && !codes.empty(); })) << "the loaded game's banner";
  Shot("road_loaded_after_purchase");
  EXPECT_EQ(codes, (std::vector<int>{1}));
  EXPECT_EQ(GVREME, 4) << "the turn after the saved one starts";
  EXPECT_EQ(JustLoaded, 0);
  ASSERT_NE(MapWidth, firstWidth) << "the loaded game lies on a map of another size";
  const std::vector<int> zones = SectorCounts();
  EXPECT_EQ(zones, SectorCountsOfTheMap());
  EXPECT_TRUE(std::any_of(zones.begin(), zones.end(), [](int n) { return n > 0; }));
  const QRect miniMap = Form1->SMPBox->geometry();
  const u8 scale = MiniMapScale;
  LayoutMiniMap();
  EXPECT_EQ(Form1->SMPBox->geometry(), miniMap);
  EXPECT_EQ(MiniMapScale, scale);
  MoveAndEndTheTurn();
}

}  // namespace
