#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>
#include <QThread>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "../platform/app.h"
#include "core/clock.h"
#include "core/paths.h"
#include "display/game_forms.h"
#include "display/gamehooks.h"
#include "display/graphics.h"
#include "frontend/forms.h"
#include "frontend/u00_meni.h"
#include "frontend/u80_uvod.h"
#include "frontend/u85_kraj.h"
#include "frontend/u88_skor.h"
#include "frontend/u_submit.h"
#include "opponent/enemyphase.h"
#include "rules/fire.h"
#include "rules/ports.h"
#include "rules/turns.h"
#include "state/map.h"
#include "state/purchaselist.h"
#include "state/units.h"
#include "frontend/u44_jpg.h"
#include "frontend/u130_tekst.h"
#include "frontend/u04_side.h"
#include "platform/messagebox.h"
#include "rules/campaign.h"
#include "rules/objectives.h"
#include "rules/recording_screen.h"
#include "rules/screen.h"
#include "state/forces.h"
#include "state/gamestate.h"
#include "state/scenario.h"
#include "state/scores.h"
#include "state/unittypes.h"

namespace {

namespace fs = std::filesystem;

std::string Caption(QLabel* label) { return label->text().toStdString(); }

// Saves what a form shows when MAREVIA_SHOTS names a folder, for looking at.
void Shot(Form& form, const std::string& name) {
  const char* folder = std::getenv("MAREVIA_SHOTS");
  if (folder) form.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

// The game screen's side of the end of a mission: what the game screen does once it is
// closed, and a note of whether the way on had run before the rules' handler returned.
struct EndingScreen : RecordingScreen {
  bool continuedInsideTheHandler = false;
  void EndMission() override {
    RecordingScreen::EndMission();
    ShowEndOfMissionForm();
    continuedInsideTheHandler = GVREME == 0;  // ContinueAfterMission clears the mission
  }
};

// A player that answers whatever form is active, one step each time it looks.
struct Player {
  std::vector<std::string> road;  // the forms met, in order
  std::function<void()> atEndForm, atHallOfFame, atBriefing, atMessage;
  std::string name = "NELSON";
  std::vector<std::string> refusedNames;  // typed first, one at each prompt

  // Each answer runs from an event of its own: it may open a modal form, inside which the
  // player goes on looking (a timer does not fire again inside its own handler).
  bool busy = false;
  QObject alive;  // answers not given yet go with the player
  void Step() {
    if (busy) return;
    busy = true;
    QTimer::singleShot(0, &alive, [this] {
      busy = false;
      Answer();
    });
  }
  void Answer() {
    Form* active = Form::Active();
    if (!active || !active->isVisible()) return;
    if (active == F85_KRAJ) {
      if (F85_KRAJ->SBtOK->isVisible()) {
        road.push_back("end form");
        if (atEndForm) atEndForm();
        QTest::mouseClick(F85_KRAJ->SBtOK, Qt::LeftButton);
      } else if (F85_KRAJ->edIME->isVisible()) {
        road.push_back("name");
        std::string typed = name;
        if (!refusedNames.empty()) {
          typed = refusedNames.front();
          refusedNames.erase(refusedNames.begin());
        }
        F85_KRAJ->edIME->clear();
        F85_KRAJ->edIME->insert(QString::fromUtf8(typed.c_str()));  // typed, as any keyboard may
        QTest::keyClick(F85_KRAJ->edIME, Qt::Key_Return);
      } else if (F85_KRAJ->SBttOK2->isVisible()) {
        road.push_back("second OK");
        QTest::mouseClick(F85_KRAJ->SBttOK2, Qt::LeftButton);
      }
    } else if (active == F88_SKOR) {
      road.push_back("hall of fame");
      if (atHallOfFame) atHallOfFame();
      QTest::mouseClick(F88_SKOR->btOK, Qt::LeftButton);
    } else if (active == F70_PORUKA) {
      road.push_back("message " + std::to_string(MessageCode) + " " + F70_PORUKA->Caption);
      if (atMessage) atMessage();
      QTest::mouseClick(F70_PORUKA, Qt::LeftButton);
    } else if (active == F08_UVOD) {
      road.push_back("briefing");
      if (atBriefing) atBriefing();
      F08_UVOD->Close();
    }
  }
};

// A game folder of its own for the score tables, everything else the build's game folder;
// the forms created anew and the main menu shown as after the start-up.
struct EndForm : ::testing::Test {
  FakeClock clock{1000, 1};
  fs::path folder = fs::temp_directory_path() / ("marevia-endform-" + std::to_string(getpid()));
  std::vector<std::string> messages;
  EndingScreen screen;
  Player player;
  QTimer poll;

  void SetUp() override {
    TestApp();
    InstallClock(&clock);
    fs::remove_all(folder);
    fs::create_directories(folder / "BAZE");
    const fs::path game = MAREVIA_GAME_DIR;
    for (const auto& entry : fs::directory_iterator(game))
      if (entry.path().filename() != "BAZE") fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(game / "BAZE")) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("SK", 0) == 0 && name.find(".OBJ") != std::string::npos) continue;
      if (entry.is_directory())
        fs::create_directory_symlink(entry.path(), folder / "BAZE" / name);
      else
        fs::create_symlink(entry.path(), folder / "BAZE" / name);
    }
    GameFolder = folder.string();
    InitUnitTypes();
    static bool graphics = false;
    if (!graphics) LoadGraphics();
    graphics = true;
    ResetGameState();
    ResetCampaignState();
    CurrentScenario = ScenarioRecord{};
    FontScale = 1.0;
    StartupFormShown = 1;
    GraphicsLoaded = 1;
    InstallMessageBoxHook([this](const std::string& text) { messages.push_back(text); });
    CreateForms();
    InstallScreen(&screen);  // after the game screen, which makes itself the rules' screen
    F2_MENI->Show();
    QObject::connect(&poll, &QTimer::timeout, [this] { player.Step(); });
    poll.start(5);
  }
  void TearDown() override {
    poll.stop();
    for (Form* f : CreatedForms()) f->Close();
    DestroyForms();
    InstallScreen(nullptr);
    InstallMessageBoxHook(nullptr);
    ResetGameState();
    ResetCampaignState();
    CurrentScenario = ScenarioRecord{};
    GameFolder = MAREVIA_GAME_DIR;
    InstallClock(nullptr);
    fs::remove_all(folder);
  }

  // A mission about to end on its seventh turn: a conquest won, with losses on both sides.
  void Mission(u8 gameType, u8 side, u8 outcome, u16 score) {
    GameType = gameType;
    PlayerSide = side;
    MissionOutcome = outcome;
    MissionScore = score;
    GVREME = 7;
    EnemyFleetValue = 1000;
    Objectives[1].Kind = KindConquer;
    CurrentScenario.Code = 37;
    CurrentScenario.Name = "CORAL SEA";
    const u8 losses[][2] = {{43, 1}, {10, 2}, {10, 2}, {13, 2}, {66, 2}, {87, 2}, {96, 2}, {2, 2}};
    LossLog[0].TypeId = 0;
    for (const auto& l : losses) {
      const u8 n = ++LossLog[0].TypeId;
      LossLog[n].TypeId = l[0];
      LossLog[n].Side = l[1];
    }
  }

  // The rules end the mission from inside a handler of the event loop, as a click on the
  // game screen would; the player then answers the forms until the way on has run.
  void EndTheMission() {
    bool handled = false;
    QTimer::singleShot(0, [&] {
      EndMission();
      handled = true;
    });
    ASSERT_TRUE(RunUntil([&] { return handled && !ContinueAfterMissionPending(); }, 20000));
    EXPECT_FALSE(screen.continuedInsideTheHandler);
    EXPECT_FALSE(F85_KRAJ->isVisible());
    if (Form::Active() == F2_MENI) player.road.push_back("menu");
  }

  std::vector<std::string> Road(std::initializer_list<const char*> steps) { return {steps.begin(), steps.end()}; }
};

}  // namespace

TEST_F(EndForm, SummaryCountsEachClassInItsPlace) {
  struct Case {
    u8 type;
    int row, column, iconRow;
  } cases[] = {{78, 1, 1, 1}, {71, 2, 3, 1}, {66, 3, 1, 3}, {87, 11, 4, 10}, {96, 12, 1, 12}, {93, 12, 2, 12},
               {90, 12, 3, 12}, {2, 12, 3, 12}, {10, 9, 4, 9},  {13, 9, 3, 9},   {30, 8, 1, 8},   {20, 8, 2, 8},
               {56, 5, 1, 5},   {48, 7, 4, 7},  {88, 10, 1, 10}, {82, 11, 1, 10}, {103, 0, 0, 0}};
  for (const Case& c : cases) {
    const LossCell cell = LossCellOf(c.type);
    EXPECT_EQ(cell.Row, c.row) << int(c.type);
    EXPECT_EQ(cell.Column, c.column) << int(c.type);
    EXPECT_EQ(LossIconRow(c.type), c.iconRow) << int(c.type);
  }
}

// A mission won well: the outcome, score and rank; the name enters the mission table, and
// the hall of fame shows it; then the main menu.
TEST_F(EndForm, AWonMissionEntersTheHallOfFame) {
  Mission(2, 1, OutcomeVictory, 400);
  const u16 max = MaxMissionScore();
  u16 shown = 0;
  player.atEndForm = [&] {
    shown = MissionScore;
    EXPECT_EQ(Caption(F85_KRAJ->lbTEXT), "VICTORY");
    EXPECT_EQ(Caption(F85_KRAJ->lbmisSCORE), "SCORE: " + std::to_string(MissionScore));
    EXPECT_EQ(Caption(F85_KRAJ->lbRANK), "RANK: " + RankName(1, MissionRankFor(MissionScore, max)));
    EXPECT_FALSE(F85_KRAJ->LBcamSCORE->isVisible());
    EXPECT_EQ(F85_KRAJ->lbmisSCORE->palette().color(QPalette::WindowText), GameColour::Yellow);
    EXPECT_EQ(EndFormFullPaint, 1);
    // The medal of a victory lies on the picture; the losses are summed below.
    EXPECT_EQ(EndMedalImages.Count(), 6);
    Shot(*F85_KRAJ, "end_form_victory");
  };
  player.atHallOfFame = [&] {
    EXPECT_EQ(EndFormFullPaint, 0);
    EXPECT_EQ(ShownScoreTable, 2);
    Shot(*F88_SKOR, "hall_of_fame_after_mission");
  };
  EndTheMission();
  EXPECT_EQ(player.road, Road({"end form", "name", "hall of fame", "second OK", "menu"}));
  EXPECT_EQ(MissionScore, 0);  // the way on cleared the mission
  EXPECT_EQ(GameType, 2);
  LoadScoreTable(2);
  const ScoreRecord& row = ScoreTable[1];
  EXPECT_EQ(row.PlayerName, "NELSON");
  EXPECT_EQ(row.ScenarioName, "CORAL SEA");
  EXPECT_EQ(row.Score, shown);
  EXPECT_GT(row.Score, 400);  // with the end-of-mission bonus
  EXPECT_EQ(row.Victories, 1);
  EXPECT_EQ(row.Rank, MissionRankFor(row.Score, max));
  EXPECT_TRUE(messages.empty()) << messages.front();

  // The same result again, now good only for row 2, and a second mission after it: the form
  // starts afresh, and its summary is drawn for the new losses.
  Mission(2, 3, OutcomeMinorVictory, 10);
  player.road.clear();
  player.atEndForm = player.atHallOfFame = nullptr;
  player.name = "Müller";
  EndTheMission();
  EXPECT_EQ(player.road, Road({"end form", "name", "hall of fame", "second OK", "menu"}));
  LoadScoreTable(2);
  EXPECT_EQ(ScoreTable[2].PlayerName, "M\xFCller");  // one byte a character
  EXPECT_EQ(ScoreTable[2].Side, 3);
}

// A defeat: no name is asked for; the labels are navy whatever the side.
TEST_F(EndForm, ALostMissionGoesBackToTheMenu) {
  Mission(1, 4, OutcomeDefeat, 900);
  player.atEndForm = [&] {
    EXPECT_EQ(Caption(F85_KRAJ->lbTEXT), "DEFEAT");
    EXPECT_EQ(F85_KRAJ->lbRANK->palette().color(QPalette::WindowText), GameColour::Navy);
    EXPECT_EQ(EndMedalImages.Count(), 0);
    Shot(*F85_KRAJ, "end_form_defeat");
  };
  EndTheMission();
  EXPECT_EQ(player.road, Road({"end form", "menu"}));
  LoadScoreTable(1);
  EXPECT_EQ(ScoreTable[1].GameType, 0);
}

TEST_F(EndForm, AnAbortedMissionShowsOnlyItsPicture) {
  Mission(2, 2, OutcomeAborted, 300);
  player.atEndForm = [&] {
    EXPECT_FALSE(F85_KRAJ->lbRANK->isVisible());
    EXPECT_FALSE(F85_KRAJ->lbmisSCORE->isVisible());
    Shot(*F85_KRAJ, "end_form_aborted");
  };
  EndTheMission();
  EXPECT_EQ(player.road, Road({"end form", "menu"}));
}

// A name of more than 15 characters is refused and the prompt stays; 15 characters outside
// plain ASCII pass.
TEST_F(EndForm, TheNameIsHeldToFifteenCharacters) {
  Mission(2, 1, OutcomeMajorVictory, 500);
  player.refusedNames = {"ABCDEFGHIJKLMNOP"};
  player.name = "ÅÄÖÜÉÈÊÑÇØßàáâã";  // 15 characters, 30 bytes in UTF-8
  EndTheMission();
  EXPECT_EQ(player.road, Road({"end form", "name", "name", "hall of fame", "second OK", "menu"}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Maximum 15 characters");
  LoadScoreTable(2);
  EXPECT_EQ(ScoreTable[1].PlayerName.size(), 15u);
  EXPECT_EQ(ScoreTable[1].PlayerName, QString::fromUtf8(player.name.c_str()).toLatin1().toStdString());
}

// A damaged mission table is replaced by a fresh one, with a word for the player, and the
// result still enters it.
TEST_F(EndForm, ADamagedTableIsReplacedAndTheResultEntersTheFreshOne) {
  { std::ofstream(ScoreFilePath(2), std::ios::binary) << "not a table"; }
  Mission(2, 1, OutcomeVictory, 400);
  EndTheMission();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("SK2.OBJ"), std::string::npos) << messages[0];
  EXPECT_EQ(player.road, Road({"end form", "name", "hall of fame", "second OK", "menu"}));
  LoadScoreTable(2);
  EXPECT_EQ(ScoreTable[1].PlayerName, "NELSON");
  EXPECT_TRUE(fs::exists(ScoreFilePath(2) + ".BAD"));
}

// A campaign won mission by mission: the middle one goes on to the next mission's
// announcement and briefing with the points carried, no name asked; the last one shows the
// final rank and enters the campaign table; then a new campaign is lost at once.
TEST_F(EndForm, ACampaignGoesOnToItsNextMissionAndEndsInTheHallOfFame) {
  const std::vector<ScenarioRecord> rows = ReadScenarioFile(ScenarioFilePath());
  const ScenarioRecord* japan = nullptr;
  for (const ScenarioRecord& r : rows)
    if (r.Kind == CampaignKind && r.Code == 213) japan = &r;
  ASSERT_NE(japan, nullptr);
  int last = 0;
  while (last < 16 && japan->CampaignCodes[last + 1] != 0) ++last;
  ASSERT_GE(last, 3);
  auto startCampaignMission = [&](u8 index) {
    CampaignState.Code = 213;
    CampaignState.Name = "JAPAN CAMPAIGN";
    CampaignState.MissionIndex = index;
    ScenarioCode = japan->CampaignCodes[index];
  };

  // Mission 2 of the campaign won: no prompt even with a high score.
  ResetCampaignState();
  Mission(3, 4, OutcomeMajorVictory, 2000);
  startCampaignMission(2);
  CampaignState.Score = 800;
  CampaignState.Missions[1] = CampaignMission{2, 600, 700};
  PlayerProductionPoints = 140;
  const ScenarioRecord& next = rows[ScenarioNumberForCode(japan->CampaignCodes[3]) - 1];
  player.atEndForm = [&] {
    EXPECT_EQ(Caption(F85_KRAJ->lbRANK), "");
    EXPECT_EQ(Caption(F85_KRAJ->lbmisSCORE), "MISSION SCORE: " + std::to_string(MissionScore));
    EXPECT_EQ(Caption(F85_KRAJ->LBcamSCORE), "CURRENT CAMPAIGN SCORE: " + std::to_string(CampaignState.Score));
    EXPECT_TRUE(F85_KRAJ->LBcamSCORE->isVisible());
    EXPECT_EQ(CampaignState.Finished, 0);
    Shot(*F85_KRAJ, "end_form_campaign_mission");
  };
  // The next mission is announced over the end form, which closes only then.
  player.atMessage = [&] {
    EXPECT_TRUE(F85_KRAJ->isVisible());
    Shot(*F85_KRAJ, "end_form_under_next_mission");
  };
  player.atBriefing = [&] {
    EXPECT_FALSE(F85_KRAJ->isVisible());
    EXPECT_EQ(ScenarioCode, japan->CampaignCodes[3]);
    EXPECT_EQ(CampaignState.MissionIndex, 3);
    EXPECT_EQ(Caption(F08_UVOD->LbIMEsc), next.Name.str());
    EXPECT_EQ(PlayerProductionPoints, next.ProductionPoints + 140);
    EXPECT_NE(OBJ[FirstUnitId].X, 0);  // the next mission is set up at turn 0
    EXPECT_EQ(GVREME, 0);
  };
  EndTheMission();
  // The test closes the briefing where the player would go on to the game screen.
  EXPECT_EQ(player.road, Road({"end form", ("message 55 " + next.Name.str()).c_str(), "briefing", "menu"}));
  EXPECT_EQ(CampaignState.Missions[2].Outcome, OutcomeMajorVictory);
  EXPECT_EQ(CampaignState.CarriedPoints, 140);
  EXPECT_EQ(GameType, 3);

  // The last mission won: the final rank, and the campaign's total enters the campaign table.
  ResetGameState();
  Mission(3, 4, OutcomeVictory, 500);
  startCampaignMission(static_cast<u8>(last));
  const u16 before = CampaignState.Score;
  player.road.clear();
  player.atBriefing = player.atMessage = nullptr;
  player.name = "YAMAMOTO";
  player.atEndForm = [&] {
    EXPECT_EQ(CampaignState.Finished, 1);
    EXPECT_EQ(Caption(F85_KRAJ->lbRANK), "FINAL RANK: " + RankName(4, CampaignRank()));
    EXPECT_EQ(Caption(F85_KRAJ->LBcamSCORE), "CURRENT CAMPAIGN SCORE: " + std::to_string(CampaignState.Score));
    Shot(*F85_KRAJ, "end_form_campaign_end");
  };
  u16 total = 0;
  u8 rank = 0;
  player.atHallOfFame = [&] {
    total = CampaignState.Score;
    rank = CampaignRank();
    EXPECT_EQ(ShownScoreTable, 3);
    Shot(*F88_SKOR, "hall_of_fame_after_campaign");
  };
  EndTheMission();
  EXPECT_EQ(player.road, Road({"end form", "name", "hall of fame", "second OK", "menu"}));
  EXPECT_GT(total, before);
  LoadScoreTable(3);
  EXPECT_EQ(ScoreTable[1].PlayerName, "YAMAMOTO");
  EXPECT_EQ(ScoreTable[1].ScenarioName, "JAPAN CAMPAIGN");
  EXPECT_EQ(ScoreTable[1].Score, total);
  EXPECT_EQ(ScoreTable[1].Rank, rank);
  EXPECT_EQ(ScoreTable[1].MajorVictories, 1);
  EXPECT_EQ(ScoreTable[1].Victories, 2);
  EXPECT_EQ(CampaignState.Code, 0);  // the campaign is over

  // A new campaign lost in its third mission: no prompt, and it ends as a mission game.
  ResetGameState();
  ResetCampaignState();
  Mission(3, 4, OutcomeDefeat, 700);
  startCampaignMission(3);
  player.road.clear();
  player.atEndForm = player.atHallOfFame = nullptr;
  EndTheMission();
  EXPECT_EQ(player.road, Road({"end form", "menu"}));
  EXPECT_EQ(GameType, 2);
  EXPECT_EQ(CampaignState.Code, 0);
  LoadScoreTable(3);
  EXPECT_EQ(ScoreTable[2].GameType, 0);
}

// The hall of fame opened on a damaged table: the player is told once, and the fresh table
// is shown; switching to another damaged table tells again.
TEST_F(EndForm, TheHallOfFameReplacesADamagedTableOnce) {
  for (u8 t : {u8{1}, u8{3}}) std::ofstream(ScoreFilePath(t), std::ios::binary) << "garbage";
  player.atHallOfFame = [&] {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("SK1.OBJ"), std::string::npos) << messages[0];
    EXPECT_EQ(fs::file_size(ScoreFilePath(1)), 780u);
    QTest::mouseClick(F88_SKOR->btCAM, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find("SK3.OBJ"), std::string::npos) << messages[1];
    QTest::mouseClick(F88_SKOR->btDM, Qt::LeftButton);
    EXPECT_EQ(messages.size(), 2u);
  };
  bool closed = false;
  QTimer::singleShot(0, [&] {
    ShownScoreTable = 1;
    F88_SKOR->ShowModal();
    closed = true;
  });
  ASSERT_TRUE(RunUntil([&] { return closed; }));
  EXPECT_EQ(player.road, Road({"hall of fame"}));
}

namespace {

// A fake xdg-email first on PATH: it writes the arguments it was given, each ended by a NUL,
// and ends with the code the test asks for.
struct FakeMailProgram {
  fs::path dir;
  QByteArray savedPath = qgetenv("PATH");
  explicit FakeMailProgram(const fs::path& base, bool installed = true) : dir(base / "bin") {
    fs::create_directories(dir);
    if (installed) {
      std::ofstream(dir / "xdg-email") << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$MAREVIA_MAIL_LOG\"\n"
                                          "exit ${MAREVIA_MAIL_EXIT:-0}\n";
      fs::permissions(dir / "xdg-email", fs::perms::owner_all);
    }
    qputenv("MAREVIA_MAIL_LOG", (base / "mail.log").string().c_str());
    qputenv("PATH", installed ? QByteArray(dir.string().c_str()) + ":" + savedPath : QByteArray(dir.string().c_str()));
  }
  ~FakeMailProgram() {
    qputenv("PATH", savedPath);
    qunsetenv("MAREVIA_MAIL_EXIT");
  }
  std::vector<std::string> Arguments() const {
    std::ifstream in(dir.parent_path() / "mail.log", std::ios::binary);
    std::vector<std::string> args;
    std::string a;
    while (std::getline(in, a, '\0')) args.push_back(a);
    return args;
  }
};

}  // namespace

// SEND hands the mail to xdg-email as an argument vector: subject, the body in one line, the
// three score files (made empty where the game has not made them yet), the address from the
// setting. A name with quotes, blanks and a semicolon arrives as it was typed.
TEST_F(EndForm, TheScoreMailGoesToTheMailProgramAsAnArgumentVector) {
  FakeMailProgram mail(folder);
  EXPECT_TRUE(IsMailAddress(ScoreMailAddress()));  // the game ships with one
  fs::remove(folder / "BAZE" / "MAIL.TXT");  // the game's own setting, linked: write one of ours
  std::ofstream(folder / "BAZE" / "MAIL.TXT") << "collect@scores.example\r\n";
  FSUBMIT->Show();
  FSUBMIT->edNAME->setText(QString::fromUtf8("Jo \"Bo\"; rm -rf ~ Müller"));
  FSUBMIT->edMAIL->setText("jo@example.org");
  FSUBMIT->CB2->setChecked(false);
  FSUBMIT->ED1->setText("first");
  FSUBMIT->ED3->setText("third");
  if (const char* shots = std::getenv("MAREVIA_SHOTS")) FSUBMIT->grab().save(QString(shots) + "/score_mail.png");
  QTest::mouseClick(FSUBMIT->btSEND, Qt::LeftButton);
  const std::vector<std::string> want = {
      "--utf8", "--subject", "MV:KV Score Submission", "--body",
      "NICK NAME:Jo \"Bo\"; rm -rf ~ Müller EMAIL:jo@example.org Score included:MISSION CAMPAIGN  c1:first c2: c3:third",
      "--attach", ScoreFilePath(1), "--attach", ScoreFilePath(2), "--attach", ScoreFilePath(3),
      "collect@scores.example"};
  EXPECT_EQ(mail.Arguments(), want);
  EXPECT_TRUE(messages.empty()) << messages.front();
  for (u8 t = 1; t <= 3; ++t) EXPECT_EQ(fs::file_size(ScoreFilePath(t)), 780u) << int(t);

  // Everything cleared: only the fixed parts; CLEAR ticks the boxes again.
  for (QCheckBox* b : {FSUBMIT->CB1, FSUBMIT->CB2, FSUBMIT->CB3}) b->setChecked(false);
  for (QLineEdit* e : {FSUBMIT->edNAME, FSUBMIT->edMAIL, FSUBMIT->ED1, FSUBMIT->ED3}) e->clear();
  EXPECT_EQ(SubmitMail().Body, "NICK NAME: EMAIL: Score included: c1: c2: c3:");
  EXPECT_EQ(SubmitMail().Attachments.size(), 3u);
  FSUBMIT->edNAME->setText("X");
  QTest::mouseClick(FSUBMIT->btCANCEL, Qt::LeftButton);
  EXPECT_TRUE(FSUBMIT->CB1->isChecked() && FSUBMIT->CB2->isChecked() && FSUBMIT->CB3->isChecked());
  EXPECT_TRUE(FSUBMIT->edNAME->text().isEmpty());

  // An address setting that is no address is not handed over: the mail program asks.
  std::ofstream(folder / "BAZE" / "MAIL.TXT", std::ios::trunc) << "-oops@x\n";
  EXPECT_EQ(ScoreMailAddress(), "");
  QTest::mouseClick(FSUBMIT->btSEND, Qt::LeftButton);
  EXPECT_EQ(mail.Arguments().back(), ScoreFilePath(3));
  QTest::mouseClick(FSUBMIT->btBACK, Qt::LeftButton);
  EXPECT_FALSE(FSUBMIT->isVisible());
}

// No mail program, or one that fails, is told to the player; nothing is said to be sent.
TEST_F(EndForm, AMailThatCannotBeHandedOverIsReported) {
  struct Case {
    bool installed;
    const char* exitCode;
    const char* reason;
  } cases[] = {{false, "0", "not installed"}, {true, "3", "No mail program"}, {true, "4", "could not open"},
               {true, "1", "code 1"}};
  FSUBMIT->Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exitCode);
    FakeMailProgram mail(folder / c.exitCode, c.installed);
    qputenv("MAREVIA_MAIL_EXIT", c.exitCode);
    messages.clear();
    QTest::mouseClick(FSUBMIT->btSEND, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Error while trying to send email\r", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find(c.reason), std::string::npos) << messages[0];
    EXPECT_TRUE(FSUBMIT->isVisible());  // the form stays for another try
  }
}

// The hall of fame's SUBMIT opens the score mail; BACK returns to the hall of fame.
TEST_F(EndForm, SubmitIsReachedFromTheHallOfFame) {
  bool submitted = false;
  player.atHallOfFame = [&] {
    if (submitted) return;
    submitted = true;
    auto* wait = new QTimer(&player.alive);
    QObject::connect(wait, &QTimer::timeout, [wait] {
      if (Form::Active() != FSUBMIT) return;
      wait->stop();
      QTest::mouseClick(FSUBMIT->btBACK, Qt::LeftButton);
    });
    wait->start(5);
    QTest::mouseClick(F88_SKOR->btSUBMIT, Qt::LeftButton);
    EXPECT_FALSE(wait->isActive());
    EXPECT_EQ(Form::Active(), F88_SKOR);
  };
  bool closed = false;
  QTimer::singleShot(0, [&] {
    F88_SKOR->ShowModal();
    closed = true;
  });
  ASSERT_TRUE(RunUntil([&] { return closed; }));
  EXPECT_TRUE(submitted);
}

namespace {

// The map-box pixel at the middle of map cell (x, y) in the tactical view.
QPoint CellMiddle(i32 x, i32 y) {
  return QPoint((x - ViewOriginX) * CellSize - CellSize / 2, (y - ViewOriginY) * CellSize - CellSize / 2);
}
void ClickCell(Qt::MouseButton button, i32 x, i32 y) { QTest::mouseClick(Form1->EKR, button, {}, CellMiddle(x, y)); }

// Moves the view so that cell (x, y) lies inside it, as the mini-map would.
void ShowCell(i32 x, i32 y) {
  ViewOriginX = std::clamp(x - 7, 0, std::max(0, MapWidth - 14));
  ViewOriginY = std::clamp(y - 7, 0, std::max(0, MapHeight - 14));
  TheScreen().RedrawView();
  TheScreen().RedrawMiniMap();
}

// A visible computer unit in the view that the selected unit may fire at, or 0.
u16 TargetInView() {
  for (i32 y = ViewOriginY + 1; y <= std::min(ViewOriginY + 14, MapHeight); ++y)
    for (i32 x = ViewOriginX + 1; x <= std::min(ViewOriginX + 14, MapWidth); ++x) {
      const MapCell v = GM(x, y);
      if (v > EnemyUnitBase && v <= LastUnitId && OBJ[ShipOfUnitId(static_cast<u16>(v))].VID == 1 &&
          CanFireAt(GMARKobj, static_cast<u16>(v)))
        return static_cast<u16>(v);
    }
  return 0;
}

}  // namespace

// The whole game through the real forms: NEW MISSION, the difficulty, the scenario list,
// the briefing's PURCHASE with a fighter bought, the mission picture, the game screen with
// the fighter deployed by hand, a first turn of orders ended by the enemy phase, and on the
// second turn the last target of the mission sunk by a click; then the end form, the name
// and the hall of fame, and the main menu again.
TEST_F(EndForm, TheWholeGameFromTheMenuToTheHallOfFame) {
  poll.stop();  // the player of the end form waits for the end of the mission
  InstallScreen(Form1);
  InstallOpponent();
  GFINALE = 1;
  std::vector<int> codes;
  QTimer helper;  // the player's hand on the small forms and the fire waits
  QObject::connect(&helper, &QTimer::timeout, [&] {
    if (F70_PORUKA->isVisible() && Form::Active() == F70_PORUKA) {
      codes.push_back(MessageCode);
      QTest::mouseClick(F70_PORUKA, Qt::LeftButton, {}, QPoint(100, 100));
    } else if (F_JPG->isVisible() && Form::Active() == F_JPG) {
      QTest::mouseClick(F_JPG, Qt::LeftButton, {}, QPoint(400, 300));
    } else if (GameMode == 2 && Form::Active() == Form1) {
      if (const u16 t = TargetInView()) ClickCell(Qt::RightButton, OBJ[t].X, OBJ[t].Y);
    }
  });
  helper.start(3);

  // Menu, difficulty, scenario list, briefing, purchase: all inside the menu's click.
  const u8 fighter = 80;
  std::vector<std::string> road;
  QTimer roadTimer;
  QObject::connect(&roadTimer, &QTimer::timeout, [&] {
    Form* active = Form::Active();
    if (!active || !active->isVisible()) return;
    const std::string step = active->Name();
    if (!road.empty() && road.back() == step) return;
    road.push_back(step);
    QTimer::singleShot(0, &player.alive, [active, fighter] {
      if (active == F130_TEKST) {
        QTest::mouseClick(F130_TEKST->Button1, Qt::LeftButton);
      } else if (active == F04_SIDE) {
        const QRect cell = F04_SIDE->dg1->visualItemRect(F04_SIDE->dg1->item(2, 3));  // CORAL SEA
        QTest::mouseClick(F04_SIDE->dg1->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseClick(F04_SIDE->SBtNEXT, Qt::LeftButton);
      } else if (active == F08_UVOD && PlayerProductionPoints == CurrentScenario.ProductionPoints) {
        QTest::mouseClick(F08_UVOD->SBTproduct, Qt::LeftButton);
      } else if (active == F08_UVOD) {
        QTest::mouseClick(F08_UVOD->SBTok, Qt::LeftButton);
      } else if (active == F6_KUPI) {
        QTableWidget* grid = F6_KUPI->DG1;
        const QModelIndex index = grid->model()->index(TypeToPurchaseRow(fighter) - 1, 1);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        QTest::mouseClick(F6_KUPI->btKUPI, Qt::LeftButton);
        QTest::mouseClick(F6_KUPI->BTfinish, Qt::LeftButton);
      }
    });
  });
  // The road into a mission, and the fighter placed on the first free land by an own port.
  auto startMission = [&] {
    road.clear();
    roadTimer.start(5);
    QTimer::singleShot(0, [] { QTest::mouseClick(F2_MENI->BTsSCEN, Qt::LeftButton); });
    ASSERT_TRUE(RunUntil([] { return Form1->isVisible() && Form::Active() == Form1 && GVREME == 1; }, 60000))
        << ::testing::PrintToString(road) << " active " << (Form::Active() ? Form::Active()->Name() : "none")
        << " turn " << GVREME << " boxes " << ::testing::PrintToString(messages);
    roadTimer.stop();
    EXPECT_EQ(GameType, 2);
    EXPECT_EQ(CurrentScenario.Name.str(), "CORAL SEA");
    ASSERT_EQ(Objectives[1].Kind, KindEliminate);
    ASSERT_EQ(AirDeploymentMode, 1) << "the fighter waits to be placed";
    QTest::mouseClick(Form1->PBAVION, Qt::LeftButton, {}, QPoint(60, 10));
    ASSERT_NE(PlaneBeingPlaced, 0);
    bool placed = false;
    for (i32 y = 1; y <= MapHeight && !placed; ++y)
      for (i32 x = 1; x <= MapWidth && !placed; ++x) {
        if (!CanPlaceAirUnit(static_cast<u8>(x), static_cast<u8>(y), PortOwnerPlayer)) continue;
        ShowCell(x, y);
        ClickCell(Qt::LeftButton, x, y);
        placed = AirDeploymentMode == 0;
      }
    ASSERT_TRUE(placed);
  };
  startMission();
  if (HasFatalFailure()) return;

  // Turn 1: every unit stands in turn (its sweep may find contacts, which the helper fires
  // at); the last one ends the turn and the computer plays its phase.
  for (int i = 0; i < 200 && GVREME == 1; ++i) {
    if (IsPlayerUnitId(GMARKobj) && OBJ[GMARKobj].Active == 1) EnsureUnitVisible(GMARKobj);
    QTest::mouseClick(Form1->btSTAND, Qt::LeftButton);
    RunUntil([] { return Form::Active() == Form1; }, 2000);
  }
  ASSERT_EQ(GVREME, 2);
  ASSERT_TRUE(RunUntil([] { return Form::Active() == Form1; }));
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 1), 2) << "two turn banners";

  // Turn 2: the last unit the objective asks for lies beside a ship of ours, hit once
  // already and in sight. A click on the ship, STAND, and a right click on the target.
  MissionObjective& goal = Objectives[1];
  u16 target = 0;
  for (u16 id = EnemyUnitBase + 1; id <= LastComputerUnitId() && !target; ++id)
    if (OBJ[id].Active == 1 && OBJ[id].TIP == goal.UnitType && OBJ[id].X != 0) target = id;
  ASSERT_NE(target, 0);
  TakeRecordOffMap(target);
  if (IsTwoCellType(OBJ[target].TIP)) TakeRecordOffMap(static_cast<u16>(target + SternOffset));
  u16 shooter = 0;
  for (u16 id = PlayerUnitBase + 1; id <= LastPlayerUnitId() && !shooter; ++id) {
    const UnitRecord& u = OBJ[id];
    if (u.Active != 1 || u.X == 0 || u.Acted != 0 || IsAircraftType(u.TIP) || IsTwoCellType(u.TIP) || u.PALJBA == 0)
      continue;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const i32 x = u.X + dx, y = u.Y + dy;
      if (x < 1 || y < 1 || x > MapWidth || y > MapHeight || GM(x, y) != 0) continue;
      OBJ[target].Active = 1;
      OBJ[target].oklop = 1;
      OBJ[target].VID = 1;
      PutUnitOnCell(target, static_cast<u8>(x), static_cast<u8>(y), 0);
      if (CanFireAt(id, target)) {
        shooter = id;
        break;
      }
      TakeRecordOffMap(target);
    }
  }
  ASSERT_NE(shooter, 0) << "type " << int(goal.UnitType);
  goal.Count = static_cast<u8>(std::count_if(&LossLog[1], &LossLog[1] + LossLog[0].TypeId, [&](const LossEntry& e) {
                                 return e.Side == 2 && e.TypeId == goal.UnitType;
                               }) + 1);
  EnsureUnitVisible(shooter);
  TheScreen().RedrawView();
  ClickCell(Qt::LeftButton, OBJ[shooter].X, OBJ[shooter].Y);
  ASSERT_EQ(GMARKobj, shooter);

  u16 shownScore = 0;
  player.name = "HALSEY";
  player.atEndForm = [&] {
    shownScore = MissionScore;
    EXPECT_EQ(Caption(F85_KRAJ->lbTEXT), "MAJOR VICTORY");
    EXPECT_EQ(Caption(F85_KRAJ->lbmisSCORE), "SCORE: " + std::to_string(MissionScore));
    Shot(*F85_KRAJ, "whole_game_end_form");
  };
  player.atHallOfFame = [&] { Shot(*F88_SKOR, "whole_game_hall_of_fame"); };
  poll.start(5);
  bool handled = false;
  QTimer::singleShot(0, [&] {
    QTest::mouseClick(Form1->btSTAND, Qt::LeftButton);
    handled = true;
  });
  ASSERT_TRUE(RunUntil([&] { return handled && !ContinueAfterMissionPending(); }, 60000));
  EXPECT_EQ(OBJ[target].Active, 0);
  EXPECT_EQ(player.road, Road({"end form", "name", "hall of fame", "second OK"}));
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_EQ(Form::Active(), F2_MENI);
  LoadScoreTable(2);
  EXPECT_EQ(ScoreTable[1].PlayerName, "HALSEY");
  EXPECT_EQ(ScoreTable[1].ScenarioName, "CORAL SEA");
  EXPECT_EQ(ScoreTable[1].Score, shownScore);
  EXPECT_EQ(ScoreTable[1].MajorVictories, 1);

  // A second game after the first: the same road, and the mission left through the HQ's
  // EXIT TO MENU. The end form starts afresh and asks for no name.
  codes.clear();
  poll.stop();
  startMission();
  if (HasFatalFailure()) return;
  EXPECT_EQ(GVREME, 1);
  EXPECT_EQ(MissionEnded, 0);
  InstallYesNoHook([](const std::string&) { return true; });
  player.road.clear();
  player.atEndForm = [&] {
    EXPECT_EQ(EndFormFullPaint, 1);
    EXPECT_EQ(MissionOutcome, OutcomeAborted);
    EXPECT_TRUE(F85_KRAJ->lbTEXT->isVisible());
    EXPECT_EQ(Caption(F85_KRAJ->lbTEXT), "MISSION ABORTED");
    EXPECT_FALSE(F85_KRAJ->lbRANK->isVisible());
    Shot(*F85_KRAJ, "whole_game_aborted");
  };
  poll.start(5);
  QTimer hq;
  QObject::connect(&hq, &QTimer::timeout, [&] {
    if (Form::Active() != F95_HQ) return;
    hq.stop();
    QTimer::singleShot(0, &player.alive, [] { QTest::mouseClick(F95_HQ->btEND, Qt::LeftButton); });
  });
  hq.start(5);
  handled = false;
  QTimer::singleShot(0, [&] {
    QTest::mouseClick(Form1->btHQ, Qt::LeftButton);
    handled = true;
  });
  ASSERT_TRUE(RunUntil([&] { return handled && !ContinueAfterMissionPending() && player.road.size() == 1; }, 60000));
  EXPECT_EQ(player.road, Road({"end form"}));
  EXPECT_EQ(Form::Active(), F2_MENI);
  EXPECT_EQ(MissionScore, 0);
  LoadScoreTable(2);
  EXPECT_EQ(ScoreTable[1].PlayerName, "HALSEY");
  EXPECT_EQ(ScoreTable[2].GameType, 0);
  InstallYesNoHook(nullptr);
  helper.stop();
  InstallEnemyPhase(nullptr);
}
