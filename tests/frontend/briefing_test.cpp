#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "../platform/app.h"
#include "core/clock.h"
#include "core/paths.h"
#include "display/game_forms.h"
#include "display/graphics.h"
#include "frontend/forms.h"
#include "frontend/menu_forms.h"
#include "frontend/u44_jpg.h"
#include "frontend/u80_uvod.h"
#include "frontend/u88_skor.h"
#include "frontend/u_tutor.h"
#include "platform/messagebox.h"
#include "state/gamestate.h"
#include "state/forces.h"
#include "state/map.h"
#include "state/scenario.h"
#include "state/scores.h"
#include "state/unittypes.h"
#include "../platform/gameforms.h"
#include "scorefolder.h"

namespace {

namespace fs = std::filesystem;

// Saves what the screen shows when MAREVIA_SHOTS names a folder, for looking at.
void Shot(const std::string& name) {
  const char* folder = std::getenv("MAREVIA_SHOTS");
  if (!folder) return;
  // Lets pending paints happen first, so that the saved picture is up to date.
  QCoreApplication::processEvents();
  QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

std::string Caption(QLabel* label) { return label->text().toStdString(); }

// The game's own folder and forms, a fake clock, every mission and campaign variable clean.
struct Screens : ::testing::Test {
  FakeClock clock{1000, 1};
  // Taken when the fixture is built, before SetUp or a test can point GameFolder elsewhere.
  std::string savedFolder = GameFolder;

  void SetUp() override {
    StartGameForms(clock);
    BriefingFromGame = 0;  // a game loaded by an earlier test outlives the state reset, as in the game
  }
  void TearDown() override {
    // The forms go before the state is reset, so none is left open over cleared variables.
    for (Form* f : CreatedForms()) f->Close();
    DestroyForms();
    ResetGameState();
    ResetCampaignState();
    GameFolder = savedFolder;
    // The clock is a member of the fixture and must not stay installed after it is destroyed.
    InstallClock(nullptr);
  }
};

// Runs `body` once the modal form `form` is up, then waits for the modal call to return.
void WhileModal(Form& form, const std::function<void()>& body) {
  // ShowModal does not return until the form closes, so the body runs from this timer inside its
  // event loop. The body has to close the form, or the test hangs.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &form, [&] {
    if (!form.isVisible() || Form::Active() != &form) return;
    // Stopped before the body runs: the body may process events itself, and another tick would
    // start it a second time.
    poll.stop();
    body();
  });
  poll.start(5);
  form.ShowModal();
}

// Clicks the briefing's OK; true when the mission picture came up before the game screen
// (it is closed at once).
bool OkShowsThePicture() {
  // The click can open the mission picture and the turn banner, which wait for the player. The
  // timer closes them as they become active, so that the click can finish.
  bool shown = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (F_JPG->isVisible() && Form::Active() == F_JPG) {
      shown = true;
      EXPECT_FALSE(Form1->isVisible());
      F_JPG->Close();
    }
    // The game screen opens the first turn with its banner.
    if (F70_PORUKA->isVisible() && Form::Active() == F70_PORUKA) F70_PORUKA->Close();
  });
  watch.start(5);
  // The flag is read straight after the click, so the picture has to come and go while the click
  // is being handled.
  QTest::mouseClick(F08_UVOD->SBTok, Qt::LeftButton);
  return shown;
}

TEST_F(Screens, MissionPictureTableAndPlacement) {
  struct Case {
    u8 code;
    const char* name;
  } cases[] = {{135, "U110"}, {0, "U110"}, {11, "U110"}, {255, "U110"}, {42, "x42"}, {15, "G101"},
               {112, "G101"}, {152, "G101"}, {10, "U121"}, {252, "E105"}, {137, "X92"}};
  // The cast makes a failure print the code as a number instead of a character.
  for (const Case& c : cases) EXPECT_EQ(MissionPictureName(c.code), c.name) << int(c.code);
  // The expected values fit (800 - width) / 2 and (595 - height) / 2, rounded toward zero: 595 -
  // 480 = 115 gives 57, and 595 - 600 = -5 gives -2. A picture larger than the area gets a
  // negative start and is cut on both sides.
  EXPECT_EQ(MissionPictureLeft(640), 80);
  EXPECT_EQ(MissionPictureTop(480), 57);
  EXPECT_EQ(MissionPictureLeft(900), -50);
  EXPECT_EQ(MissionPictureTop(600), -2);
}

TEST_F(Screens, MissionPictureShowsTitleAndClosesOnAnyClick) {
  // Type 3 puts CAMPAIGN before the title; type 2, further down, leaves it out.
  GameType = 3;
  ScenarioCode = 42;
  CurrentScenario.Name = "PEARL HARBOR";
  WhileModal(*F_JPG, [] {
    EXPECT_EQ(Caption(F_JPG->Label1), "CAMPAIGN MISSION: PEARL HARBOR");
    EXPECT_EQ(F_JPG->Label1->geometry(), QRect(121, 2, 544, 19));
    // The picture is drawn centred: not the black background at the middle.
    EXPECT_NE(F_JPG->canvas().Pixel(400, 300), qRgb(0, 0, 0));
    Shot("mission_picture");
    // This click lands on a label and the later one on the form itself; either has to close the
    // picture.
    QTest::mouseClick(F_JPG->Label2, Qt::LeftButton);
  });
  EXPECT_FALSE(F_JPG->isVisible());

  // Without its picture the form still shows its title and goes on after a click.
  const fs::path empty = fs::temp_directory_path() / ("marevia-nojpg-" + std::to_string(getpid()));
  fs::create_directories(empty);
  // The folder holds no pictures at all. TearDown puts the real one back.
  GameFolder = empty.string();
  GameType = 2;
  WhileModal(*F_JPG, [] {
    EXPECT_EQ(Caption(F_JPG->Label1), "MISSION: PEARL HARBOR");
    QTest::mouseClick(F_JPG, Qt::LeftButton, {}, QPoint(400, 300));
  });
  EXPECT_FALSE(F_JPG->isVisible());
  fs::remove_all(empty);
}

TEST_F(Screens, BriefingSetsUpTheFirstCampaignMissionOnce) {
  GameType = 3;
  Difficulty = 2;
  ScenarioCode = 42;
  CampaignState.Name = "USA CAMPAIGN";
  // Carried points are added to the scenario's production points, which the PP label is checked
  // for below.
  CampaignState.CarriedPoints = 50;
  CampaignState.Score = 1234;
  // Outcomes 3 and 1 give two different medals, and the missions left without an outcome give
  // none.
  CampaignState.Missions[1].Outcome = 3;
  CampaignState.Missions[2].Outcome = 1;
  // Showing the form is enough to set the mission up: MissionInitialised is still 0 and no turn
  // has been played, so the scenario is read and both sides are deployed.
  F08_UVOD->Show();
  EXPECT_EQ(MissionInitialised, 1);
  EXPECT_EQ(ScenarioNumber, ScenarioNumberForCode(42));
  EXPECT_EQ(PlayerSide, CurrentScenario.PlayerSide);
  EXPECT_NE(OBJ[FirstUnitId].X, 0);  // both sides deployed
  EXPECT_GT(EnemyShipCount, 0);
  EXPECT_EQ(Caption(F08_UVOD->LbIMEkamp), "USA CAMPAIGN");
  EXPECT_EQ(Caption(F08_UVOD->LbIMEsc), CurrentScenario.Name.str());
  EXPECT_EQ(Caption(F08_UVOD->LBvreme), "1. TURN");
  EXPECT_EQ(Caption(F08_UVOD->lbPP), std::to_string(CurrentScenario.ProductionPoints + 50) + " PP");
  EXPECT_EQ(Caption(F08_UVOD->lbLEV), "CAPTAIN");
  EXPECT_EQ(Caption(F08_UVOD->lbKSC), "Current Campaign Score: 1234");
  EXPECT_TRUE(F08_UVOD->lbKSC->isVisible());
  EXPECT_TRUE(F08_UVOD->SBTproduct->isVisible());
  EXPECT_TRUE(F08_UVOD->pnHELP->isVisible());
  Shot("briefing_campaign");

  // Medals in places 1 and 2 only: place 3 shows the background picture.
  const QImage withMedals = F08_UVOD->canvas().Image().copy();
  // With the outcomes cleared, a repaint differs from the saved picture just where a medal stood.
  CampaignState.Missions[1].Outcome = 0;
  CampaignState.Missions[2].Outcome = 0;
  F08_UVOD->RepaintNow();
  const QImage without = F08_UVOD->canvas().Image().copy();
  const auto differs = [&](int place) {
    // Medal places are 24 pixels apart from x 37, sampled 11 pixels in: place 2 is read at 37 + 24
    // + 11 = 72, y 175.
    const int x = 37 + 24 * (place - 1) + 11, y = 160 + 15;
    return withMedals.pixel(x, y) != without.pixel(x, y);
  };
  EXPECT_TRUE(differs(1));
  EXPECT_TRUE(differs(2));
  EXPECT_FALSE(differs(3));
  EXPECT_NE(withMedals.pixel(37 + 11, 175), withMedals.pixel(37 + 24 + 11, 175));  // two kinds of medal

  // Back from the purchase screen: nothing is set up again and the labels stay.
  const u16 firstX = OBJ[FirstUnitId].X;
  // Stands in for a purchase. The label still shows the mission's full points afterwards, and the
  // first unit has not moved, so the second Show did not deploy again.
  PlayerProductionPoints -= 40;
  F08_UVOD->Close();
  F08_UVOD->Show();
  EXPECT_EQ(Caption(F08_UVOD->lbPP), std::to_string(CurrentScenario.ProductionPoints + 50) + " PP");
  EXPECT_EQ(OBJ[FirstUnitId].X, firstX);

  // The help panel, once closed, stays closed.
  QTest::mouseClick(F08_UVOD->Label19, Qt::LeftButton);
  // The choice is held in a global, not in the panel, which is how it outlasts closing the form.
  EXPECT_EQ(ShowHelpPanel, 0);
  F08_UVOD->Close();
  F08_UVOD->Show();
  EXPECT_FALSE(F08_UVOD->pnHELP->isVisible());
}

TEST_F(Screens, BriefingDuringAGameAndAfterALoad) {
  GameType = 2;
  Difficulty = 1;
  CurrentScenario.Name = "CORAL SEA";
  CurrentScenario.Restriction = 2;
  // Kind 2 is the objective to hold ports. Its three thresholds fill the result lines and its turn
  // limit goes into the sentence.
  Objectives[1].Kind = 2;
  Objectives[1].Thresholds[1] = 3;
  Objectives[1].Thresholds[2] = 2;
  Objectives[1].Thresholds[3] = 1;
  Objectives[1].TurnLimit = 9;
  PlayerSide = 4;
  // A turn under way keeps Show from setting up the mission, although MissionInitialised is 0.
  GVREME = 7;
  PlayerProductionPoints = 300;
  F08_UVOD->Show();
  EXPECT_EQ(MissionInitialised, 0);  // nothing set up during a game
  EXPECT_FALSE(F08_UVOD->LbIMEkamp->isVisible());
  EXPECT_FALSE(F08_UVOD->lbKSC->isVisible());
  EXPECT_EQ(Caption(F08_UVOD->LBvreme), "7. TURN");
  EXPECT_EQ(Caption(F08_UVOD->LBtextOBJ1), "OBJECTIVE: ");
  EXPECT_EQ(Caption(F08_UVOD->LBtextOBJ2), "");
  EXPECT_EQ(Caption(F08_UVOD->lbCILJ1), "Defend your major ports for 9 turns");
  EXPECT_EQ(Caption(F08_UVOD->lbT1), "3 FRIENDLY PORTS");
  EXPECT_EQ(Caption(F08_UVOD->lbT3), "1 FRIENDLY PORTS");
  // The colour goes with the player's side: yellow for side 4 here, red for side 2 below.
  EXPECT_EQ(F08_UVOD->lbT1->palette().color(QPalette::WindowText), GameColour::Yellow);
  EXPECT_EQ(Caption(F08_UVOD->lbREST1), "Storm ocean:");
  EXPECT_EQ(Caption(F08_UVOD->lbREST2), "Submarines can not operate.");
  EXPECT_EQ(Caption(F08_UVOD->lbLEV), "CADET");
  EXPECT_EQ(Caption(F08_UVOD->lbPP), "300 PP");
  Shot("briefing_in_game");
  F08_UVOD->Close();

  // A loaded game: no PURCHASE, and OK goes straight back to the game screen, also from a
  // game saved at the first turn's banner (turn 0 in the file).
  for (u8 turn : {3, 0}) {
    // Set again on each pass, because OK clears it.
    BriefingFromGame = 1;
    // Turn 0 is the hard case: without BriefingFromGame, OK would show the mission picture first.
    GVREME = turn;
    PlayerSide = 2;
    F08_UVOD->Show();
    EXPECT_FALSE(F08_UVOD->SBTproduct->isVisible());
    EXPECT_EQ(MissionInitialised, 0);
    EXPECT_EQ(F08_UVOD->lbT1->palette().color(QPalette::WindowText), GameColour::Red);
    EXPECT_FALSE(OkShowsThePicture()) << int(turn);
    EXPECT_EQ(BriefingFromGame, 0);
    EXPECT_FALSE(F08_UVOD->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    // Closed so that the next pass really tests whether OK brings the game screen up.
    Form1->Close();
  }
}

// The mission's name stands beside the victory labels and never runs into them: every
// shipped scenario's name shows whole, a long one set smaller; a name too wide even at the
// size of the labels around it is cut; a short name after a long one is set full size again.
TEST_F(Screens, EveryMissionNameFitsBesideTheVictoryLabels) {
  GameType = 2;
  GVREME = 7;  // shown during a game: only the labels are filled
  PlayerSide = 1;
  F08_UVOD->Show();
  TF08_UVOD& f = *F08_UVOD;
  const int full = QFontInfo(f.LbIMEsc->font()).pixelSize();
  const QFontMetrics fullSize(f.LbIMEsc->font());
  const int labels = QFontInfo(f.Label1->font()).pixelSize();
  const auto show = [&](const std::string& name) {
    CurrentScenario.Name = name;
    ShowBriefing();
    for (QLabel* victory : {f.Label1, f.Label2, f.Label3})
      EXPECT_FALSE(f.LbIMEsc->geometry().intersects(victory->geometry()))
          << name << " reaches " << Caption(victory) << " at " << f.LbIMEsc->geometry().right();
    EXPECT_LE(f.LbIMEsc->x() + QFontMetrics(f.LbIMEsc->font()).horizontalAdvance(f.LbIMEsc->text()), f.Label1->x())
        << name;
    EXPECT_GE(QFontInfo(f.LbIMEsc->font()).pixelSize(), labels) << name;
    return QFontInfo(f.LbIMEsc->font()).pixelSize();
  };

  std::string longest;
  for (const ScenarioRecord& row : ReadScenarioFile(ScenarioFilePath())) {
    const std::string name = row.Name.str();
    show(name);
    EXPECT_EQ(Caption(f.LbIMEsc), name) << "a shipped name shows whole";
    if (fullSize.horizontalAdvance(QString::fromStdString(name)) >
        fullSize.horizontalAdvance(QString::fromStdString(longest)))
      longest = name;
  }
  EXPECT_LT(show(longest), full) << longest << " is set smaller";
  Shot("briefing_longest_name");

  const std::string widest(25, 'W');  // the most the name's field holds
  EXPECT_EQ(show(widest), labels);
  EXPECT_FALSE(Caption(f.LbIMEsc).empty());
  EXPECT_EQ(widest.rfind(Caption(f.LbIMEsc), 0), 0u) << "cut at its end";
  EXPECT_LT(Caption(f.LbIMEsc).size(), widest.size());

  EXPECT_EQ(show("CORAL SEA"), full);
  EXPECT_EQ(Caption(f.LbIMEsc), "CORAL SEA");
  F08_UVOD->Close();
}

TEST_F(Screens, ABriefingAtRestPaintsNoMore) {
  GameType = 2;
  // Keeps Show from deploying a mission; the test is about painting alone.
  MissionInitialised = 1;
  PlayerSide = 3;
  int paints = 0;
  const std::function<void()> paint = F08_UVOD->OnPaint;
  // Counts the paints and passes them on to the form's own handler. The lambda refers to locals,
  // so the handler is put back before the test ends.
  F08_UVOD->OnPaint = [&] {
    ++paints;
    paint();
  };
  F08_UVOD->Show();
  // The condition never holds, so the events run for the full time and the opening paints can
  // settle. A paint that asked for another would show up in the second count.
  RunUntil([] { return false; }, 200);
  const int settled = paints;
  RunUntil([] { return false; }, 300);
  EXPECT_EQ(paints, settled) << "nothing changed, nothing to paint";
  EXPECT_FALSE(F08_UVOD->IMzastava->pixmap().isNull()) << "the flag";
  PlayerSide = 4;  // another side: its flag
  F08_UVOD->RepaintNow();
  // Flag images count from 0 and sides from 1, so side 4 has image 3.
  EXPECT_EQ(F08_UVOD->IMzastava->pixmap().toImage(), FlagImages.Image(3));
  F08_UVOD->Close();
  F08_UVOD->OnPaint = paint;
}

TEST_F(Screens, BriefingOkAtTurnZeroShowsThePictureThenTheGameScreen) {
  GameType = 2;
  MissionInitialised = 1;  // set up already
  PlayerSide = 1;
  F08_UVOD->Show();
  // SetUp left BriefingFromGame at 0, so turn 0 leads through the picture here, unlike after a
  // load.
  EXPECT_TRUE(OkShowsThePicture());
  EXPECT_FALSE(F08_UVOD->isVisible());
  EXPECT_TRUE(Form1->isVisible());
}

// The hall of fame over a game folder of its own, so the test may write its score files.
struct HallOfFame : Screens {
  fs::path folder = fs::temp_directory_path() / ("marevia-hall-" + std::to_string(getpid()));
  void SetUp() override {
    Screens::SetUp();
    UseScoreFolder(folder);
  }
  void TearDown() override {
    InstallYesNoHook(nullptr);
    Screens::TearDown();
    fs::remove_all(folder);
  }
};

TEST_F(HallOfFame, DrawsRowsWithFlagMedalsAndRankAndClearsOnYes) {
  GameType = 3;
  PlayerSide = 2;
  CampaignState.Name = "ATLANTIC";
  CampaignState.Score = 2000;
  // Missions 1 to 3 get outcome 3 and mission 4 gets outcome 1, so the row has more than one kind
  // of medal.
  for (int k = 1; k <= 4; ++k) CampaignState.Missions[k] = {static_cast<u8>(k == 4 ? 1 : 3), 500, 700};
  // The call passes just a table, a name and a number; side, campaign and scores are set in
  // globals, so they have to be right before each insert.
  InsertScore(3, "LUETJENS", 0);
  GameType = 2;
  PlayerSide = 1;
  MissionScore = 600;
  MissionOutcome = 2;
  CurrentScenario.Name = "CORAL SEA";
  InsertScore(2, "FLETCHER", 650);
  PlayerSide = 0;  // the hall of fame before any game picks a side picture by chance

  ShownScoreTable = 2;
  F88_SKOR->Show();
  EXPECT_EQ(Caption(F88_SKOR->lbIME), "MISSION");
  const QImage mission = F88_SKOR->canvas().Image().copy();
  // Row 1's flag, and its victory medal on a white card.
  EXPECT_EQ(mission.pixel(133, 63 + 34 + 10), FlagImages.Image(0).pixel(26, 16)) << "flag";
  // Compares the medal with a spot 24 pixels to its right; the two would look alike if no medal
  // were drawn.
  EXPECT_NE(mission.pixel(284 + 11, 63 + 34 + 14), mission.pixel(284 + 11 + 24, 63 + 34 + 14));
  Shot("hall_mission");

  QTest::mouseClick(F88_SKOR->btCAM, Qt::LeftButton);
  EXPECT_EQ(ShownScoreTable, 3);
  EXPECT_EQ(Caption(F88_SKOR->lbIME), "CAMPAIGN");
  Shot("hall_campaign");

  std::string asked;
  // The first answer is no, so the row must survive; the hook also keeps the question for
  // checking.
  InstallYesNoHook([&](const std::string& text) {
    asked = text;
    return false;
  });
  QTest::mouseClick(F88_SKOR->btCLEAN, Qt::LeftButton);
  EXPECT_EQ(asked, " Are you sure you want to delete Campaign\r Score Table?");
  // Loads the table again, so the check is on what is stored and not on what the form shows.
  LoadScoreTable(3);
  EXPECT_EQ(ScoreTable[1].PlayerName, "LUETJENS");
  InstallYesNoHook([](const std::string&) { return true; });
  QTest::mouseClick(F88_SKOR->btCLEAN, Qt::LeftButton);
  LoadScoreTable(3);
  // A cleared row has game type 0.
  EXPECT_EQ(ScoreTable[1].GameType, 0);
  LoadScoreTable(2);
  EXPECT_EQ(ScoreTable[1].PlayerName, "FLETCHER");  // the other tables stay

  QTest::mouseClick(F88_SKOR->btOK, Qt::LeftButton);
  EXPECT_FALSE(F88_SKOR->isVisible());
}

TEST_F(HallOfFame, EveryRankTitleFitsItsColumn) {
  QImage scratch(800, 40, QImage::Format_RGB32);
  Canvas c(&scratch);
  for (u8 side = 1; side <= 4; ++side)
    for (u8 rank = 1; rank <= 28; ++rank) {
      const std::string title = RankName(side, rank);
      // The font size depends on the title, so each is measured at the size chosen for it.
      c.Font = CanvasFont{"ARIAL", RankTitleSize(title), GameColour::Black, true};
      // The rank column runs from x 680 to the edge at 800, which leaves 120 pixels.
      EXPECT_LE(c.TextWidth(title), 800 - 680) << title;
    }
}

TEST_F(HallOfFame, TheSidePictureBeforeAnyGameIsChosenOncePerShowing) {
  PlayerSide = 0;
  std::set<int> sides;
  for (int showing = 0; showing < 6; ++showing) {
    F88_SKOR->Show();
    const int side = F88_SKOR->PictureSide();
    ASSERT_GE(side, 1);
    ASSERT_LE(side, 4);
    sides.insert(side);
    // Copies a part of the side picture, so that a repaint drawing another side would show even if
    // PictureSide stayed the same.
    const QImage first = F88_SKOR->canvas().Image().copy(2, 4, 100, 60);
    for (int repaint = 0; repaint < 2; ++repaint) {
      F88_SKOR->RepaintNow();
      EXPECT_EQ(F88_SKOR->PictureSide(), side);
      EXPECT_EQ(F88_SKOR->canvas().Image().copy(2, 4, 100, 60), first) << "a repaint draws the same side";
    }
    F88_SKOR->Close();
  }
  EXPECT_GT(sides.size(), 1u) << "another showing may draw another side";
  // With a side set, that side is used and nothing is left to chance.
  PlayerSide = 3;
  F88_SKOR->Show();
  EXPECT_EQ(F88_SKOR->PictureSide(), 3);
  F88_SKOR->Close();
}

TEST_F(HallOfFame, WideNamesAreCutAtTheirColumns) {
  GameType = 2;
  PlayerSide = 2;
  MissionOutcome = 3;
  MissionScore = 600;
  // The widest names their fields hold: 15 and 25 characters.
  CurrentScenario.Name = std::string(25, 'W');
  InsertScore(2, std::string(15, 'W'), 650);
  ShownScoreTable = 2;
  F88_SKOR->Show();
  const QImage wide = F88_SKOR->canvas().Image().copy();
  Shot("hall_wide_names");
  // The second row has the same side, outcome and score but empty names, so the two pictures
  // differ in the text alone.
  ClearScoreFile(2);
  CurrentScenario.Name = "";
  InsertScore(2, "", 650);
  F88_SKOR->RepaintNow();
  const QImage narrow = F88_SKOR->canvas().Image().copy();
  F88_SKOR->Close();
  // Row 1: everything right of the name column's end (the flag at 120) and of the mission
  // column's end (the first medal at 284) is the same with and without the names.
  const int top = 63 + 34, bottom = top + 34;
  // Counts changed pixels inside both columns. Without these counts, names that were not drawn at
  // all would pass the checks to their right.
  int nameInk = 0, missionInk = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 17; x < 118; ++x) nameInk += wide.pixel(x, y) != narrow.pixel(x, y);
    for (int x = 150; x < 282; ++x) missionInk += wide.pixel(x, y) != narrow.pixel(x, y);
    for (int x = 118; x < 150; ++x) EXPECT_EQ(wide.pixel(x, y), narrow.pixel(x, y)) << x << "," << y;
    for (int x = 282; x < 800; ++x) EXPECT_EQ(wide.pixel(x, y), narrow.pixel(x, y)) << x << "," << y;
  }
  EXPECT_GT(nameInk, 100) << "the name is written up to its column's end";
  EXPECT_GT(missionInk, 100);
  QImage scratch(10, 10, QImage::Format_RGB32);
  Canvas c(&scratch);
  c.Font = CanvasFont{"ARIAL", 10, GameColour::Navy, false};
  EXPECT_EQ(FitToColumn(c, "FLETCHER", 100), "FLETCHER") << "a name that fits stays whole";
  EXPECT_LE(c.TextWidth(FitToColumn(c, std::string(15, 'W'), 100)), 100);
}

TEST_F(HallOfFame, SubmitShowsTheScoreMailForm) {
  ShownScoreTable = 1;
  F88_SKOR->Show();
  bool shown = false;
  QTimer watch;
  // The mail form is modal and holds up the click below, so the timer has to close it.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (Form::Active() == FSUBMIT && FSUBMIT->IsModal()) {
      shown = true;
      FSUBMIT->Close();
    }
  });
  watch.start(5);
  QTest::mouseClick(F88_SKOR->btSUBMIT, Qt::LeftButton);
  EXPECT_TRUE(shown);
  EXPECT_EQ(Form::Active(), F88_SKOR);
  F88_SKOR->Close();
}

// A damaged table is replaced by a fresh one, the player told, and the game goes on.
TEST_F(HallOfFame, DamagedFileIsReplacedNotFatal) {
  // The stream is a temporary, so the five bytes are written and the file closed before the form
  // opens. A whole table takes 780.
  std::ofstream(ScoreFilePath(1), std::ios::binary | std::ios::trunc) << "short";
  std::vector<std::string> messages;
  // Collects the message text, so that the test can check it without a box waiting for an answer.
  InstallMessageBoxHook([&](const std::string& text) { messages.push_back(text); });
  ShownScoreTable = 1;
  F88_SKOR->Show();
  EXPECT_TRUE(F88_SKOR->isVisible());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("SK1.OBJ"), std::string::npos) << messages[0];
  EXPECT_EQ(fs::file_size(ScoreFilePath(1)), 780u);
  Shot("hall_damaged");
  F88_SKOR->Close();
  InstallMessageBoxHook(nullptr);
  fs::remove(ScoreFilePath(1));
  // Removing a file that does not exist is no error, so this holds whether or not a .BAD copy was
  // made.
  fs::remove(ScoreFilePath(1) + ".BAD");
}

TEST_F(Screens, TutorialPagesWithNextAndBack) {
  WhileModal(*FTUTOR, [] {
    TFTUTOR& t = *FTUTOR;
    EXPECT_EQ(t.CurrentPage(), 0);
    EXPECT_FALSE(t.btBACK->isEnabled());
    EXPECT_FALSE(t.Image[0]->pixmap().isNull());
    Shot("tutor_0");
    // There are seven pages, 0 to 6, so NEXT must be disabled after the sixth click.
    for (int page = 1; page <= 6; ++page) {
      QTest::mouseClick(t.btNEXT, Qt::LeftButton);
      EXPECT_EQ(t.CurrentPage(), page);
      EXPECT_TRUE(t.btBACK->isEnabled());
      EXPECT_FALSE(t.Image[page]->pixmap().isNull()) << page;
      Shot("tutor_" + std::to_string(page));
    }
    EXPECT_FALSE(t.btNEXT->isEnabled());
    QTest::mouseClick(t.btBACK, Qt::LeftButton);
    EXPECT_EQ(t.CurrentPage(), 5);
    EXPECT_TRUE(t.btNEXT->isEnabled());
    // Five clicks, from page 5 back to page 0.
    for (int page = 4; page >= 0; --page) QTest::mouseClick(t.btBACK, Qt::LeftButton);
    EXPECT_EQ(t.CurrentPage(), 0);
    EXPECT_FALSE(t.btBACK->isEnabled());
    // Closes on page 2, so that the check for page 0 on reopening means something.
    QTest::mouseClick(t.btNEXT, Qt::LeftButton);
    QTest::mouseClick(t.btNEXT, Qt::LeftButton);
    QTest::mouseClick(t.btCLOSE, Qt::LeftButton);
  });
  EXPECT_FALSE(FTUTOR->isVisible());
  // Opened again it starts on page 0 with BACK disabled.
  WhileModal(*FTUTOR, [] {
    EXPECT_EQ(FTUTOR->CurrentPage(), 0);
    EXPECT_FALSE(FTUTOR->btBACK->isEnabled());
    // Calls the button's handler directly; it still has to close the form for WhileModal to
    // return.
    FTUTOR->btCLOSEClick();
  });
}

}  // namespace
