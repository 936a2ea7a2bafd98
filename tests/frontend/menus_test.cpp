/*
 * Drives the menu screens with simulated clicks and checks what they leave behind: global game
 * state, captions, pixels, messages and the next active form. A Menus object builds the forms and
 * records messages and opened documents; a Script holds steps queued beforehand, which act on the
 * forms as they appear while Run carries out the first click. MirroredFolder takes one file out of
 * the game folder to see how a screen copes without it. Both set GameFolder, so a MirroredFolder
 * has to be declared after the Menus of its test. Steps run inside Run, so whatever they capture
 * by reference has to outlive that call.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "../platform/app.h"
#include "../platform/script.h"
#include "core/errors.h"
#include "core/paths.h"
#include "display/about.h"
#include "display/game_forms.h"
#include "display/graphics.h"
#include "frontend/forms.h"
#include "frontend/menu_forms.h"
#include "frontend/u80_uvod.h"
#include "frontend/u88_skor.h"
#include "frontend/u00_meni.h"
#include "frontend/u04_side.h"
#include "frontend/u130_tekst.h"
#include "platform/fatal.h"
#include "platform/messagebox.h"
#include "platform/shell.h"
#include "state/gamestate.h"
#include "state/forces.h"
#include "state/map.h"
#include "state/scenario.h"
#include "state/unittypes.h"

namespace {

namespace fs = std::filesystem;

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Rows count from 1 here, as in SelectionRows, while the grid counts from 0: row 34 is item 33.
// Scrolling comes first because visualItemRect gives the cell's present place in the viewport, and
// the click on a row out of view would land outside it. The click goes to the viewport, whose
// coordinates the rectangle uses.
void ClickRow(TF04_SIDE* form, int row) {
  form->dg1->scrollToItem(form->dg1->item(row - 1, 3));
  const QRect cell = form->dg1->visualItemRect(form->dg1->item(row - 1, 3));
  QTest::mouseClick(form->dg1->viewport(), Qt::LeftButton, {}, cell.center());
}

// The game folder of the build with its data, pictures and sheets; the forms created anew
// and the menu shown as after the start-up.
struct Menus {
  // Texts the game wanted to show in a message box, oldest first; tests check their number as well
  // as their wording.
  std::vector<std::string> messages;
  // Targets handed to the opener, whole and in order; the hook takes them, so no browser starts.
  std::vector<std::string> opened;

  // Sets the globals back before the forms are created, because tests in one process share them
  // and a game left by the test before would show up in the next. The hooks go in ahead of
  // CreateForms, so a message raised during creation is recorded too.
  Menus() {
    TestApp();
    GameFolder = MAREVIA_GAME_DIR;
    InitUnitTypes();
    ResetGameState();
    ResetCampaignState();
    FontScale = 1.0;
    VersionText = "Ver 1.44";
    VersionSuffix = ".0.";
    VersionBuild = 1;
    // The pictures are loaded once per process and kept for later Menus objects. If LoadGraphics
    // throws, the flag stays false and the next object tries again.
    static bool loaded = false;
    if (!loaded) LoadGraphics();
    loaded = true;
    StartupFormShown = 1;
    GraphicsLoaded = 1;
    DisplayModeChanged = 0;
    InstallMessageBoxHook([this](const std::string& text) { messages.push_back(text); });
    // A fatal exit is noted as a test failure with its code before the program is ended, so the
    // report says why the run stopped.
    InstallFatalExitHook([](int code) {
      ADD_FAILURE() << "the game ended with code " << code;
      TerminateApplication(code);
    });
    // True tells the caller that the document was opened. HelpSaysWhyWhenThePageCannotBeOpened
    // puts in a hook that returns false to get the other outcome.
    InstallOpenDocumentHook([this](const std::string& target) {
      opened.push_back(target);
      return true;
    });
    CreateForms();
    F2_MENI->Show();
  }

  // The forms go first, while the hooks can still record into this object. The hooks have to be
  // taken off after that, since two of them hold this and would point to a dead object in the next
  // test.
  ~Menus() {
    DestroyForms();
    InstallOpenDocumentHook(nullptr);
    InstallFatalExitHook(nullptr);
    InstallMessageBoxHook(nullptr);
    GameFolder = MAREVIA_GAME_DIR;
  }
};

// A game folder of its own whose files are links to the game's, all but those left out
// (paths as "/BAZE/LEVEL.TXT"): a game folder with one file missing.
struct MirroredFolder {
  // The process id keeps parallel test runs apart. Within one process the name is the same each
  // time, so two of these must not be alive together: the second would delete the folder of the
  // first.
  fs::path root = fs::temp_directory_path() / ("marevia-mirror-" + std::to_string(getpid()));
  // Paths from the game folder with a leading slash and the exact case of the files, since Mirror
  // compares them as plain text.
  std::vector<std::string> leftOut;

  // A folder left by an earlier run is cleared first, because create_symlink fails on a name that
  // exists. GameFolder changes last, when the mirror is complete.
  explicit MirroredFolder(std::vector<std::string> files) : leftOut(std::move(files)) {
    fs::remove_all(root);
    Mirror(MAREVIA_GAME_DIR, root, "");
    GameFolder = root.string();
  }
  // GameFolder goes back before the mirror is deleted. remove_all deletes the links themselves and
  // does not follow them, so the game's own files stay.
  ~MirroredFolder() {
    GameFolder = MAREVIA_GAME_DIR;
    fs::remove_all(root);
  }

 private:
  // Builds real folders just along the way to a file left out and links the rest whole. With
  // "/BAZE/LEVEL.TXT" left out, "/BMP" becomes one link, "/BAZE" a real folder that is walked in
  // turn, and in it LEVEL.TXT is skipped. Writing below a linked folder would therefore write into
  // the game's own folder.
  void Mirror(const fs::path& from, const fs::path& to, const std::string& relative) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
      const std::string name = relative + "/" + entry.path().filename().string();
      bool holdsOne = false, isOne = false;
      for (const std::string& out : leftOut) {
        isOne = isOne || out == name;
        // A test for "starts with". The added slash keeps a folder "/BAZE" from matching a path
        // such as "/BAZE2/X.TXT".
        holdsOne = holdsOne || out.rfind(name + "/", 0) == 0;
      }
      // An exact match is skipped before the folder case, so naming a whole folder leaves all of
      // it out.
      if (isOne) continue;
      if (holdsOne)
        Mirror(entry.path(), to / entry.path().filename(), name);
      else
        fs::create_symlink(entry.path(), to / entry.path().filename());
    }
  }
};

bool Mentions(const std::vector<std::string>& messages, const std::string& text) {
  for (const std::string& m : messages)
    if (m.find(text) != std::string::npos) return true;
  return false;
}

std::string Caption(QLabel* label) { return label->text().toStdString(); }

// Reads the first rgb(r, g, b) of the style sheet. In "color: rgb(255, 0, 0)" it starts at 7 and
// the bracket closes at 20, so 20 - 7 - 4 = 9 characters from position 11 give "255, 0, 0". The
// sheet has to hold such a colour with three whole numbers; the parts are taken without a check.
QColor ButtonColour(QPushButton* b) {
  const QString sheet = b->styleSheet();
  const int at = sheet.indexOf(QStringLiteral("rgb("));
  const QStringList parts = sheet.mid(at + 4, sheet.indexOf(')', at) - at - 4).split(',');
  return QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt());
}

}  // namespace

TEST(Menus, TheMainMenuHasItsNineButtons) {
  Menus m;
  F2_MENI->RepaintNow();
  Shot("menu");
  struct Row {
    QPushButton* button;
    const char* caption;
    int top;
    QColor colour;
  };
  const Row rows[] = {
      {F2_MENI->BTsSCEN, "NEW MISSION", 49, GameColour::Red},     {F2_MENI->SBtCAMP, "NEW CAMPAIGN", 106, GameColour::Yellow},
      {F2_MENI->SBtDEATH, "DEATH MATCH", 164, GameColour::Yellow}, {F2_MENI->SBtLOAD, "LOAD GAME", 221, GameColour::Yellow},
      {F2_MENI->sbtTUTOR, "TUTORIAL", 276, GameColour::Yellow},    {F2_MENI->SBtHELP, "HELP", 330, GameColour::Yellow},
      {F2_MENI->sbSKOR, "HALL OF FAME", 383, GameColour::Yellow},  {F2_MENI->SBtABOUT, "ABOUT", 435, GameColour::Yellow},
      {F2_MENI->SBtEXIT, "EXIT GAME", 541, GameColour::Red},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.button->text().toStdString(), r.caption);
    // Left edge 8 and size 170 x 33 are common to all rows of the table; the top edge alone comes
    // from it.
    EXPECT_EQ(r.button->geometry(), QRect(8, r.top, 170, 33)) << r.caption;
    EXPECT_EQ(ButtonColour(r.button), r.colour) << r.caption;
    EXPECT_TRUE(r.button->isEnabled()) << r.caption;
    EXPECT_TRUE(r.button->isVisible()) << r.caption;
  }
  EXPECT_EQ(F2_MENI->lbVERZIJA->text().toStdString(), "Ver 1.44");
  EXPECT_EQ(F2_MENI->lbVERZIJA->pos(), QPoint(34, 7));
}

TEST(Menus, HelpOpensThePageOfTheGameFolderAsOneArgument) {
  Menus m;
  // A folder whose name a shell would split or run: the opener gets it whole, unshortened.
  const fs::path folder = fs::temp_directory_path() / ("marevia menus; $(touch x) " + std::to_string(getpid()) +
                                                       " a folder name well beyond fifty-four characters");
  fs::create_directories(folder / "help");
  std::ofstream(folder / "help" / "help.htm") << "<html></html>";
  GameFolder = folder.string();
  F2_MENI->SBtHELPClick();  // directly: the menu's pictures are not in that folder
  GameFolder = MAREVIA_GAME_DIR;
  // ASSERT rather than EXPECT, because the next line reads element 0 and must not run on an empty
  // list.
  ASSERT_EQ(m.opened.size(), 1u);
  EXPECT_EQ(m.opened[0], (folder / "help" / "help.htm").string());
  EXPECT_EQ(Form::Active(), F2_MENI) << "the menu stays";
  fs::remove_all(folder);
}

// Works without a Menus object, so no recording hook answers for the opener and the refusal of
// "--help" is OpenWithDefaultProgram's own.
TEST(Menus, OnlyPlainWebAddressesGoToTheOpener) {
  struct Case {
    const char* address;
    bool accepted;
  };
  const Case cases[] = {{"https://www.marevia.example/", true}, {"http://marevia.example/news?id=1", true},
                        {"https://", false},                    {"-https://x", false},
                        {"file:///etc/passwd", false},          {"javascript:alert(1)", false},
                        {"https://a b", false},                 {"https://a\nb", false},
                        {"", false}};
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.address), c.accepted) << c.address;
  EXPECT_FALSE(OpenWithDefaultProgram("--help")) << "never taken for an option";
}

TEST(Menus, AboutShowsTheMessageWithTheVersionAndTheSettingsAddress) {
  Menus m;
  EXPECT_EQ(AboutTitle(), "MV:KORVANE Ver 1.44.0.1");
  EXPECT_EQ(GameWebAddress(), "https://www.marevia.example/") << "the default shipped in BAZE/WEB.TXT";
  Script s;
  // The step is queued before the click that opens the message, since the message has to be closed
  // from within Run.
  s.When(F70_PORUKA, [] { F70_PORUKA->Close(); });
  EXPECT_TRUE(s.Run([] { Click(F2_MENI->SBtABOUT); }));
  EXPECT_EQ(MessageCode, 53);
  EXPECT_EQ(Form::Active(), F2_MENI);
  EXPECT_TRUE(OpenGameWebPage());
  EXPECT_EQ(m.opened, std::vector<std::string>{"https://www.marevia.example/"});

  // Another setting, and a missing or unsafe one: no link.
  const fs::path folder = fs::temp_directory_path() / ("marevia-web-" + std::to_string(getpid()));
  fs::create_directories(folder / "BAZE");
  GameFolder = folder.string();
  EXPECT_EQ(GameWebAddress(), "");
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read. The line ends in CR LF, and the address has to come back without either.
  std::ofstream(folder / "BAZE" / "WEB.TXT") << "http://other.example/page\r\n";
  EXPECT_EQ(GameWebAddress(), "http://other.example/page");
  std::ofstream(folder / "BAZE" / "WEB.TXT") << "file:///home\n";
  EXPECT_EQ(GameWebAddress(), "");
  EXPECT_FALSE(OpenGameWebPage());
  // Still the one address from before: the refused setting never reached the opener.
  EXPECT_EQ(m.opened.size(), 1u);
  ASSERT_EQ(m.messages.size(), 1u) << "no address: the player is told where it is set";
  EXPECT_NE(m.messages[0].find("BAZE/WEB.TXT"), std::string::npos) << m.messages[0];
  fs::remove_all(folder);
}

// While a mission is under way the menu behind the game screen takes no click or key, also
// while the screen is hidden behind the purchases; once the screen has closed it does again.
TEST(Menus, TheMenuTakesNoInputWhileAMissionIsUnderWay) {
  Menus m;
  std::vector<std::string> opened;  // what the menu's buttons opened
  QTimer answer;
  // Closes whatever message or difficulty screen turns up and notes it. A menu click that got
  // through is thus seen in the list, and its form does not stay up and hold the test.
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (F70_PORUKA->isVisible()) {
      opened.push_back("message " + std::to_string(MessageCode));
      F70_PORUKA->Close();
    }
    if (F130_TEKST->isVisible()) {
      opened.push_back("difficulty");
      F130_TEKST->Close();
    }
  });
  answer.start(5);
  GameType = 3;
  Difficulty = 2;
  ScenarioCode = 42;
  // The briefing comes before the game screen, as on the normal road: by the time it shows, the
  // units of the mission are in place, which the test of the road checks.
  F08_UVOD->Show();
  F08_UVOD->Close();
  Form1->Show();  // its first turn's banner is answered too
  // Waits until the first banner has been answered; otherwise it could still be noted after the
  // clear below and look like a menu click that got through.
  ASSERT_TRUE(RunUntil([] { return Form::Active() == Form1 && !F70_PORUKA->isVisible(); }));
  opened.clear();
  // Tries the mouse on two buttons, then the keyboard: the space key presses the button that has
  // the focus.
  const auto tryTheMenu = [] {
    Click(F2_MENI->SBtABOUT);
    Click(F2_MENI->BTsSCEN);
    F2_MENI->SBtABOUT->setFocus();
    QTest::keyClick(F2_MENI->SBtABOUT, Qt::Key_Space);
    // The condition never holds, so RunUntil spends its whole time limit in the event loop. That
    // gives the timer above several turns to find a form that a click has opened.
    RunUntil([] { return false; }, 50);
  };
  tryTheMenu();
  Form1->hide();  // the purchases over the HQ
  tryTheMenu();
  // The message part is evaluated just when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(opened.empty()) << opened.front();
  Form1->Close();
  F2_MENI->Show();
  Click(F2_MENI->SBtABOUT);
  // Exactly one entry: the click made after the screen closed works, and none of the earlier
  // clicks was merely held back until now.
  EXPECT_EQ(opened, std::vector<std::string>{"message 53"});
}

TEST(Menus, HallOfFameAlwaysOpensOnTheDeathMatchTable) {
  Menus m;
  // Any table but 1 will do, so that the 1 seen in the step must have been set by the opening.
  ShownScoreTable = 3;
  Script s;
  s.When(F88_SKOR, [] {
    EXPECT_EQ(ShownScoreTable, 1);
    F88_SKOR->Close();
  });
  EXPECT_TRUE(s.Run([] { Click(F2_MENI->sbSKOR); }));
  EXPECT_EQ(Form::Active(), F2_MENI);
}

TEST(Menus, NewMissionRunsDifficultySelectionAndBriefingThenBackToTheMenu) {
  Menus m;
  Difficulty = 3;  // left from an earlier game
  // Like the difficulty of 3 and the GameOver of 1 beside it, this differs from what the first
  // step expects (1, with 2 and 0 for the others), so a reset that did not happen shows up.
  ScenarioNumber = 9;
  GameOver = 1;
  Script s;
  s.When(F130_TEKST, [] {
    EXPECT_EQ(F130_TEKST->Tag, 0);
    EXPECT_EQ(Difficulty, 2) << "every opening starts at CAPTAIN";
    EXPECT_EQ(GameType, 2);
    EXPECT_EQ(ScenarioNumber, 1);
    EXPECT_EQ(GameOver, 0);
    F130_TEKST->RepaintNow();
    EXPECT_TRUE(F130_TEKST->SBtCAP->isVisible());
    EXPECT_EQ(F130_TEKST->SBtCAP->font().bold(), true);
    // The chosen level is marked by a larger font: CAPTAIN is larger than CADET on opening, and
    // after the click ADMIRAL is larger than CAPTAIN.
    EXPECT_GT(F130_TEKST->SBtCAP->font().pixelSize(), F130_TEKST->SBtCAD->font().pixelSize());
    EXPECT_FALSE(F130_TEKST->Memo->isVisible());
    Shot("difficulty");
    Click(F130_TEKST->SBtADM);
    EXPECT_EQ(Difficulty, 3);
    EXPECT_GT(F130_TEKST->SBtADM->font().pixelSize(), F130_TEKST->SBtCAP->font().pixelSize());
    Click(F130_TEKST->Button1);
  });
  s.When(F04_SIDE, [] {
    TF04_SIDE* f = F04_SIDE;
    EXPECT_FALSE(f->SBtNEXT->isEnabled()) << "nothing is preselected on the first opening";
    EXPECT_EQ(SelectionRowCount, 42) << "the missions of the shipped scenario file";
    EXPECT_EQ(f->dg1->rowCount(), 42);
    // The last row of the grid is item 41 and shows 42, as grid rows count from 0 and the numbers
    // shown from 1.
    EXPECT_EQ(f->dg1->item(41, 0)->text().toStdString(), "42");
    for (long r = 1; r <= SelectionRowCount; ++r) EXPECT_LE(SelectionRows[r].Name.size(), 19u);
    EXPECT_TRUE(f->lbOBJ1->isVisible());
    EXPECT_TRUE(f->IM2zastava->isVisible());
    EXPECT_TRUE(f->GBox1->isHidden());
    // Row 34 lies on a 96x96 map: 3-pixel cells, 6 pixels of black around.
    f->dg1->scrollToBottom();
    ClickRow(f, 34);
    EXPECT_TRUE(f->SBtNEXT->isEnabled());
    EXPECT_EQ(ScenarioNumber, 34);
    EXPECT_EQ(MapNumber, 440);
    EXPECT_EQ(PlayerSide, 3);
    EXPECT_EQ(EnemySide, 4);
    EXPECT_EQ(MapWidth, 96);
    EXPECT_EQ(PreviewCellSize, 3);
    EXPECT_EQ(CurrentScenario.MapNumber, 440);
    EXPECT_EQ(f->lbPARE->text().toStdString(), std::to_string(PlayerProductionPoints) + " PP");
    EXPECT_NE(f->lbVREME->text().toStdString().find(" TURNS"), std::string::npos);
    EXPECT_TRUE(f->lbOBJ2->text().isEmpty());
    EXPECT_FALSE(f->lbCILJ1->text().isEmpty()) << "the first objective's sentence";
    const QImage& shown = f->canvas().Image();
    // The preview square starts at (446, 19) and is 300 pixels wide. 96 cells of 3 pixels take
    // 288, which leaves 12, or 6 on either side: pixel 5 is still black and pixel 6 belongs to the
    // map.
    EXPECT_EQ(shown.pixel(446 + 5, 19 + 150), qRgb(0, 0, 0));
    EXPECT_NE(shown.pixel(446 + 6, 19 + 150), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(446 + 150, 19 + 5), qRgb(0, 0, 0));
    EXPECT_FALSE(f->IM1zastava->pixmap().isNull());
    f->RepaintNow();
    Shot("selection-mission");
    Click(f->SBtNEXT);
  });
  s.When(F08_UVOD, [] {
    EXPECT_FALSE(F04_SIDE->isVisible()) << "the selection closed before the briefing";
    EXPECT_EQ(Difficulty, 3);
    F08_UVOD->Close();
  });
  EXPECT_TRUE(s.Run([] { Click(F2_MENI->BTsSCEN); }));
  // The script ends with the closing of the briefing; the menu may become active a little later,
  // so the test waits for it.
  EXPECT_TRUE(RunUntil([] { return Form::Active() == F2_MENI; }));
  EXPECT_TRUE(m.messages.empty());

  // The next game: the grid was left on row 34, so row 1 is taken over at once.
  Script again;
  again.When(F130_TEKST, [] { Click(F130_TEKST->Button1); });
  again.When(F04_SIDE, [] {
    // Going from row 34 to row 1 is a change of the current row, and that change takes the row
    // over without a click.
    EXPECT_EQ(F04_SIDE->CurrentRow(), 1);
    EXPECT_TRUE(F04_SIDE->SBtNEXT->isEnabled());
    EXPECT_EQ(ScenarioNumber, 1);
    EXPECT_EQ(ScenarioCode, SelectionRows[1].Code);
    // Row 23 lies on a 60x60 map, whose 5-pixel cells fill the square.
    ClickRow(F04_SIDE, 23);
    EXPECT_EQ(MapWidth, 60);
    EXPECT_EQ(PreviewCellSize, 5);
    EXPECT_NE(F04_SIDE->canvas().Image().pixel(446, 19 + 150), qRgb(0, 0, 0));
    EXPECT_NE(F04_SIDE->canvas().Image().pixel(446 + 299, 19 + 150), qRgb(0, 0, 0));
    // Row 3 lies on a 60x72 map: sized by its height, 3-pixel cells, all of it in the square.
    ClickRow(F04_SIDE, 3);
    EXPECT_EQ(MapHeight, 72);
    // The size for a width of 60 would be 5, but 72 rows of 5 pixels need 360 and the square has
    // 300.
    EXPECT_EQ(PreviewCellSize, 3);
    EXPECT_EQ(F04_SIDE->canvas().Image().pixel(446 + 150, 19 + 41), qRgb(0, 0, 0));
    EXPECT_NE(F04_SIDE->canvas().Image().pixel(446 + 150, 19 + 42), qRgb(0, 0, 0));
    Click(F04_SIDE->SBtBACK);
  });
  EXPECT_TRUE(again.Run([] { Click(F2_MENI->BTsSCEN); }));
  EXPECT_TRUE(RunUntil([] { return Form::Active() == F2_MENI; }));
}

TEST(Menus, BackToMenuTakesRowOneOverAndTheNextOpeningPreselectsNothing) {
  Menus m;
  Script s;
  s.When(F130_TEKST, [] { Click(F130_TEKST->Button1); });
  s.When(F04_SIDE, [] {
    EXPECT_EQ(SelectionRowCount, 24) << "the death matches of the shipped scenario file";
    ClickRow(F04_SIDE, 3);
    EXPECT_EQ(ScenarioNumber, SelectionRows[3].Number);
    Click(F04_SIDE->SBtBACK);
    // BACK moves the grid to row 1, and this change of row takes it over just as a click would,
    // replacing the row 3 chosen before.
    EXPECT_EQ(ScenarioNumber, SelectionRows[1].Number) << "row 1 taken over on the way out";
    EXPECT_EQ(MapNumber, SelectionRows[1].MapNumber);
  });
  s.When(F2_MENI, [] { Click(F2_MENI->SBtDEATH); });
  s.When(F130_TEKST, [] { Click(F130_TEKST->Button1); });
  s.When(F04_SIDE, [] {
    // The way out left the grid on row 1, so opening it again changes no row and takes nothing
    // over. In the mission test the grid was left on row 34 instead, and there row 1 is taken over
    // at once.
    EXPECT_FALSE(F04_SIDE->SBtNEXT->isEnabled()) << "row 1 was current: the player has to click";
    ClickRow(F04_SIDE, 1);
    EXPECT_TRUE(F04_SIDE->SBtNEXT->isEnabled()) << "a click on the current row takes it over";
    Click(F04_SIDE->SBtBACK);
  });
  EXPECT_TRUE(s.Run([] { Click(F2_MENI->SBtDEATH); }));
  EXPECT_EQ(GameType, 1);
}

TEST(Menus, ACampaignShowsItsPictureThenTheNationTextThenTheBriefing) {
  Menus m;
  Script s;
  s.When(F130_TEKST, [] {
    EXPECT_EQ(Form::Active(), F130_TEKST);
    EXPECT_FALSE(F130_TEKST->IsModal()) << "a campaign's difficulty screen is modeless";
    Click(F130_TEKST->SBtADM);
    Click(F130_TEKST->Button1);
  });
  s.When(F04_SIDE, [] {
    TF04_SIDE* f = F04_SIDE;
    EXPECT_EQ(SelectionRowCount, 2);
    EXPECT_FALSE(f->SBtNEXT->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{f->lbOBJ1, f->lbOBJ2, f->lbCILJ1, f->lbCILJ2, f->lbTIME, f->Label1,
                                                      f->lbVREME, f->lbPARE, f->LbVS, f->lbPC, f->IM2zastava, f->lbHUMAN})
      EXPECT_TRUE(w->isHidden());
    ClickRow(f, 2);
    EXPECT_EQ(PlayerSide, 4);
    // For a campaign, the scenario to play comes from the row's first mission and not from the
    // code of the row itself.
    EXPECT_EQ(ScenarioCode, SelectionRows[2].FirstMissionCode);
    EXPECT_EQ(CampaignState.Name.str(), "JAPAN CAMPAIGN");
    EXPECT_EQ(CampaignState.MissionIndex, 1);
    EXPECT_EQ(CampaignState.Code, 213);
    EXPECT_EQ(CampaignState.Number, 48);
    EXPECT_TRUE(f->SBtNEXT->isEnabled());
    f->RepaintNow();
    Shot("selection-campaign");
    Click(f->SBtNEXT);
  });
  // The same form comes up a second time in the campaign: Tag 0 shows the choice of level, Tag 1
  // the nation text.
  s.When(F130_TEKST, [] {
    EXPECT_EQ(F130_TEKST->Tag, 1);
    EXPECT_TRUE(F130_TEKST->Memo->isVisible());
    EXPECT_FALSE(F130_TEKST->SBtCAD->isVisible());
    EXPECT_NE(F130_TEKST->Memo->toPlainText().toStdString().find("IMPERIAL JAPANESE NAVY"), std::string::npos);
    // ADMIRAL was chosen two steps earlier. Opening the form for the levels sets 2, so a 3 here
    // shows that the nation text leaves that part out.
    EXPECT_EQ(Difficulty, 3) << "the nation text keeps the level";
    F130_TEKST->RepaintNow();
    Shot("nation-text");
    Click(F130_TEKST->Button1);
  });
  s.When(F08_UVOD, [] {
    EXPECT_TRUE(F130_TEKST->Memo->toPlainText().isEmpty());
    EXPECT_EQ(Difficulty, 3);
    F08_UVOD->Close();
  });
  EXPECT_TRUE(s.Run([] { Click(F2_MENI->SBtCAMP); }));
  EXPECT_TRUE(RunUntil([] { return Form::Active() == F2_MENI; }));
}

TEST(Menus, EveryNationTextLoadsGermanyInASmallerFont) {
  Menus m;
  F130_TEKST->Tag = 1;
  int sizes[5] = {};
  // FormActivate is called directly, without showing the form, and picks the text by PlayerSide.
  // The sizes are kept under the side's number, so element 0 stays unused.
  for (u8 side = 1; side <= 4; ++side) {
    PlayerSide = side;
    F130_TEKST->FormActivate();
    EXPECT_GT(F130_TEKST->Memo->toPlainText().size(), 200) << int(side);
    sizes[side] = F130_TEKST->Memo->font().pixelSize();
  }
  EXPECT_EQ(sizes[1], sizes[3]);
  EXPECT_EQ(sizes[1], sizes[4]);
  EXPECT_LT(sizes[2], sizes[1]);
  // Sides run from 1 to 4. A 0 has to end in an exception and not in a read beside the table.
  PlayerSide = 0;
  EXPECT_THROW(F130_TEKST->FormActivate(), TableIndexError);
}

TEST(Menus, LevelSamplesDrawShipsAndBadgesWhereTheLineSays) {
  Menus m;
  TF130_TEKST* f = F130_TEKST;
  // The badges are loaded by hand because the form is not opened here, and the badge sample
  // further down needs them.
  f->LoadRankBadges();
  EXPECT_EQ(f->RankBadges.Count(), 8);
  Canvas& c = f->canvas();
  const QRgb ground = qRgb(1, 2, 3);
  const auto clear = [&] { c.Image().fill(ground); };
  // Counts the pixels that differ from the ground colour; x2 and y2 are outside the area. A 42 x
  // 42 cell has 1764 pixels, so the limits of 50 and 100 ask for a real picture without fixing its
  // exact shape.
  const auto changedIn = [&](int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int x = x1; x < x2; ++x)
      for (int y = y1; y < y2; ++y) n += c.Image().pixel(x, y) != ground;
    return n;
  };
  // A two-cell battleship in the CAPTAIN box, third column, first row, and its stern below.
  clear();
  // The numbers are level, column, row and unit type, then the line of the file. The expected
  // places fit 42-pixel cells and boxes 252 pixels apart: column 1 of level 1 starts at 42, so
  // column 3 of level 2 starts at 42 + 252 + 84 = 378.
  f->DrawLevelSample(2, 3, 1, 63, 1);
  EXPECT_GT(changedIn(378, 88, 420, 130), 100);
  EXPECT_GT(changedIn(378, 130, 420, 172), 100);
  // The whole canvas has as many changed pixels as the two cells, so none lie elsewhere.
  EXPECT_EQ(changedIn(0, 0, 800, 600), changedIn(378, 88, 420, 172)) << "nothing outside its two cells";
  // A one-cell ship has no second picture.
  clear();
  f->DrawLevelSample(1, 2, 2, 43, 1);
  EXPECT_GT(changedIn(84, 130, 126, 172), 50);
  EXPECT_EQ(changedIn(84, 172, 126, 214), 0);
  // A frame of 51x15 in grey, 3 pixels wide, from (299, 24).
  clear();
  // With a first number in tens, 20 stands for level 2, and the second number counts pixels, not
  // cells: the box starts at 294, and 294 + 5 = 299. The badge below follows the same rule in
  // level 3, 546 + 60 = 606.
  f->DrawLevelSample(20, 5, 10, 10, 1);
  EXPECT_EQ(c.Image().pixel(299, 24), qRgb(128, 128, 128));
  // The far corner of a frame of 51 x 15: 299 + 50 and 24 + 14.
  EXPECT_EQ(c.Image().pixel(349, 38), qRgb(128, 128, 128));
  EXPECT_EQ(c.Image().pixel(324, 31), ground) << "an outline only";
  // A 3-pixel line centred on 299 covers 298 to 300, so 297 is the first pixel clear of it.
  EXPECT_EQ(c.Image().pixel(297, 22), ground);
  // Badge 7 in the ADMIRAL row.
  clear();
  f->DrawLevelSample(30, 60, 10, 7, 1);
  EXPECT_EQ(changedIn(0, 0, 800, 600), changedIn(606, 24, 657, 39));
  EXPECT_GT(changedIn(606, 24, 657, 39), 0);

  struct Bad {
    long a, b, c, d;
    const char* says;
  };
  // Eight badges are loaded and count from 0, so 8 is the first one refused. Columns and rows run
  // from 1 to 5, 40 would be level 4, and 300 and -1 do not fit a byte. The two values near the
  // ends of the 32-bit range must be refused as levels too.
  const Bad bad[] = {{2, 3, 1, 1, "no unit type 1"}, {2, 3, 1, 200, "no unit type 200"},
                     {20, 5, 10, 8, "no rank badge 8"}, {2, 300, 1, 63, "bytes"}, {0, 1, 1, 63, "level"},
                     {40, 5, 10, 1, "levels 1..3"}, {2147483647, 5, 10, 1, "levels 1..3"},
                     {-2147483647, 1, 1, 63, "level"}, {2, 6, 1, 63, "outside the 5 x 5 sample box"},
                     {2, 3, 0, 63, "outside the 5 x 5"}, {2, 3, 1, -1, "bytes"}};
  for (const Bad& b : bad) {
    try {
      f->DrawLevelSample(b.a, b.b, b.c, b.d, 7);
      ADD_FAILURE() << b.says;
    } catch (const DataFileError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("LEVEL.TXT"), std::string::npos) << what;
      EXPECT_NE(what.find("line 7"), std::string::npos) << what;
      EXPECT_NE(what.find(b.says), std::string::npos) << what;
    }
  }
}

TEST(Menus, TheShippedLevelFileDrawsAndABrokenOneNamesItsLine) {
  Menus m;
  F130_TEKST->LoadRankBadges();
  EXPECT_NO_THROW(F130_TEKST->DrawLevelSamples());
  const fs::path folder = fs::temp_directory_path() / ("marevia-level-" + std::to_string(getpid()));
  fs::create_directories(folder / "BAZE");
  // The second line has three numbers where the others have four, so reading it has to fail
  // although the first line is sound.
  std::ofstream(folder / "BAZE" / "LEVEL.TXT") << "1 2 3 43\n2 3 1\n3 1 1 63\n";
  GameFolder = folder.string();
  try {
    F130_TEKST->DrawLevelSamples();
    ADD_FAILURE() << "a line of three numbers";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("LEVEL.TXT"), std::string::npos) << e.what();
  }
  fs::remove_all(folder);
}

TEST(Menus, PreviewCellSizeByMapWidth) {
  struct Case {
    i32 width, previous, size;
  };
  // Widths in the table give their size whatever came before: 48 after 3 becomes 5, 66 after 5
  // becomes 3. Other widths keep the previous size: 37 after 3 stays 3, 61 and 97 after 5 stay 5,
  // and 10 after 0 stays 0.
  const Case cases[] = {{18, 0, 5}, {36, 0, 5}, {37, 3, 3}, {42, 0, 5}, {48, 3, 5}, {50, 3, 3}, {54, 0, 5},
                        {60, 3, 5}, {61, 5, 5}, {66, 5, 3}, {96, 0, 3}, {97, 5, 5}, {10, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(PreviewCellSizeFor(c.width, c.previous), c.size) << c.width;
}

TEST(Menus, TheListKeepsAtMostFiftySixRowsAndAnEmptyKindPreselectsNothing) {
  Menus m;
  // Read before GameFolder changes, since the same ScenarioFilePath() names the file written
  // further down in the test's own folder.
  std::vector<ScenarioRecord> rows = ReadScenarioFile(ScenarioFilePath());
  // Sixty death matches, then a file without any.
  std::vector<ScenarioRecord> many;
  for (u16 n = 1; n <= 60; ++n) {
    ScenarioRecord r = rows[39];  // a death match
    r.Number = n;
    many.push_back(r);
  }
  const fs::path folder = fs::temp_directory_path() / ("marevia-rows-" + std::to_string(getpid()));
  fs::create_directories(folder / "BAZE" / "SCEN");
  // The selection screen still needs its pictures, so they are linked in; the folder has just the
  // scenario file of its own.
  fs::create_directory_symlink(fs::path(MAREVIA_GAME_DIR) / "BMP", folder / "BMP");
  GameFolder = folder.string();
  WriteScenarioFile(ScenarioFilePath(), many);
  GameType = 1;
  LoadScenarioRows();
  EXPECT_EQ(SelectionRowCount, SelectionRowsMax);
  // Of the sixty rows the first 56 stay in the order of the file, and 57 to 60 are dropped.
  EXPECT_EQ(SelectionRows[56].Number, 56);

  GameType = 3;
  // The file holds death matches alone, so asking for campaigns leaves the list empty. The screen
  // still has to open and let BACK close it with no row to take over.
  F04_SIDE->PrepareForKind(3);
  F04_SIDE->ReloadScenarioList();
  EXPECT_EQ(SelectionRowCount, 0);
  Script s;
  s.When(F04_SIDE, [] {
    EXPECT_FALSE(F04_SIDE->SBtNEXT->isEnabled());
    Click(F04_SIDE->SBtBACK);
  });
  EXPECT_TRUE(s.Run([] { F04_SIDE->ShowModal(); }));
  fs::remove_all(folder);
}

TEST(Menus, LoadGameCancelledOrBadStaysInTheMenu) {
  Menus m;
  int asked = 0;
  // Takes the place of the file dialog; an empty name means that the player cancelled. The counter
  // shows that the button did ask.
  F2_MENI->ChooseSavedGame = [&asked] {
    ++asked;
    return std::string();
  };
  JustLoaded = 0;
  Click(F2_MENI->SBtLOAD);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(JustLoaded, 0);
  EXPECT_TRUE(m.messages.empty());
  EXPECT_EQ(Form::Active(), F2_MENI);

  const fs::path bad = fs::temp_directory_path() / ("marevia-bad-" + std::to_string(getpid()) + ".sav");
  std::ofstream(bad) << "not a saved game";
  // A file that exists but holds plain text: it passes the choice and has to fail in the reading,
  // with one message that names it.
  F2_MENI->ChooseSavedGame = [&bad] { return bad.string(); };
  Click(F2_MENI->SBtLOAD);
  ASSERT_EQ(m.messages.size(), 1u);
  EXPECT_NE(m.messages[0].find(bad.filename().string()), std::string::npos) << m.messages[0];
  EXPECT_EQ(JustLoaded, 0);
  EXPECT_FALSE(F08_UVOD->isVisible());
  EXPECT_EQ(Form::Active(), F2_MENI);
  fs::remove(bad);
}

TEST(Menus, TheRoadTwiceInOneRunShowsEachGamesOwnBriefing) {
  Menus m;
  // From the briefing through OK and the mission picture to the game screen, and from there
  // back to the menu as the end of a mission would.
  const auto playOn = [](Script& s) {
    s.When(F08_UVOD, [] { Click(F08_UVOD->SBTok); });
    s.When(F_JPG, [] { F_JPG->Close(); });
    s.When(F70_PORUKA, [] { F70_PORUKA->Close(); });  // the first turn's banner
    s.When(Form1, [] { Form1->Close(); });
  };
  struct Briefed {
    std::string name, objective, points, level;
    u8 number = 0;
  };
  const auto briefed = [] {
    return Briefed{Caption(F08_UVOD->LbIMEsc), Caption(F08_UVOD->lbCILJ1), Caption(F08_UVOD->lbPP),
                   Caption(F08_UVOD->lbLEV), ScenarioNumber};
  };
  Briefed first, second, third;
  SelectionRow missionRow, campaignRow, otherRow;
  // The selection takes row r over and starts the game.
  const auto start = [](Script& s, long r, SelectionRow& row) {
    // The row number is captured by value because the step runs after start has returned. The row
    // goes out by reference to a variable of the test, which lives until the end.
    s.When(F04_SIDE, [r, &row] {
      ClickRow(F04_SIDE, static_cast<int>(r));
      // Copied before START, as the next game fills SelectionRows with another kind of rows.
      row = SelectionRows[r];
      Click(F04_SIDE->SBtNEXT);
    });
  };
  Script s;
  // A mission from row 5 at ADMIRAL.
  s.When(F130_TEKST, [] {
    Click(F130_TEKST->SBtADM);
    Click(F130_TEKST->Button1);
  });
  start(s, 5, missionRow);
  // This step reads the briefing and leaves it open; the first step of playOn then finds the same
  // form and clicks OK.
  s.When(F08_UVOD, [&] {
    first = briefed();
    EXPECT_EQ(first.number, missionRow.Number);
    EXPECT_EQ(CurrentScenario.Code, missionRow.Code);
    EXPECT_EQ(first.level, "ADMIRAL");
    EXPECT_NE(OBJ[FirstUnitId].X, 0) << "both sides set up";
  });
  playOn(s);
  // A campaign: its first mission's briefing, at the level of this game.
  s.When(F2_MENI, [] { Click(F2_MENI->SBtCAMP); });
  s.When(F130_TEKST, [] { Click(F130_TEKST->Button1); });
  start(s, 1, campaignRow);
  // The second F130_TEKST of the campaign is the nation text, not the choice of level.
  s.When(F130_TEKST, [] { Click(F130_TEKST->Button1); });
  s.When(F08_UVOD, [&] {
    second = briefed();
    EXPECT_EQ(CurrentScenario.Code, campaignRow.FirstMissionCode);
    EXPECT_EQ(second.number, ScenarioNumberForCode(campaignRow.FirstMissionCode));
    EXPECT_EQ(second.name, CurrentScenario.Name.str());
    EXPECT_EQ(second.points, std::to_string(CurrentScenario.ProductionPoints) + " PP") << "nothing carried over";
    // The first game was played at ADMIRAL and no level was clicked in this one, so CAPTAIN shows
    // that the earlier level is not kept.
    EXPECT_EQ(second.level, "CAPTAIN");
    EXPECT_EQ(PlayerSide, CurrentScenario.PlayerSide);
    EXPECT_EQ(Caption(F08_UVOD->LbIMEkamp), campaignRow.Name.str());
    EXPECT_NE(OBJ[FirstUnitId].X, 0);
    if (const char* shots = std::getenv("MAREVIA_SHOTS"))
      F08_UVOD->grab().save(QString::fromStdString(std::string(shots) + "/road-second-briefing.png"));
  });
  playOn(s);
  // And a third game, a mission again, from another row.
  s.When(F2_MENI, [] { Click(F2_MENI->BTsSCEN); });
  s.When(F130_TEKST, [] { Click(F130_TEKST->Button1); });
  start(s, 9, otherRow);
  s.When(F08_UVOD, [&] {
    third = briefed();
    EXPECT_EQ(third.number, otherRow.Number);
    EXPECT_EQ(third.name, CurrentScenario.Name.str());
    EXPECT_EQ(CurrentScenario.Code, otherRow.Code);
    EXPECT_FALSE(F08_UVOD->LbIMEkamp->isVisible()) << "no campaign name left over";
  });
  playOn(s);
  EXPECT_TRUE(s.Run([] { Click(F2_MENI->BTsSCEN); }));
  EXPECT_TRUE(RunUntil([] { return Form::Active() == F2_MENI; }));
  EXPECT_NE(first.name, second.name);
  EXPECT_NE(first.name, third.name);
  EXPECT_NE(second.name, third.name);
  // Objective and points are joined, so two missions may share one of them and still count as
  // different.
  EXPECT_NE(first.objective + first.points, third.objective + third.points);
  EXPECT_TRUE(m.messages.empty());
}

TEST(Menus, ARowWhoseMapCannotBeReadStaysChosenWithStartGameOff) {
  std::vector<ScenarioRecord> missions;
  // Filtered by kind in file order, so missions[3] is the scenario shown in row 4 of the mission
  // list.
  for (const ScenarioRecord& r : ReadScenarioFile(GamePath("/BAZE/SCEN/SCENARIO.FLS")))
    if (r.Kind == 2) missions.push_back(r);
  ASSERT_GE(missions.size(), 4u);
  // If row 1 used the same map, leaving out the file would hit that row too, and the test could
  // not tell the two rows apart.
  ASSERT_NE(missions[3].MapNumber, missions[0].MapNumber);
  const std::string map = "F" + std::to_string(missions[3].MapNumber) + "_OST.TXT";
  Menus m;
  MirroredFolder folder({"/BAZE/ZEM/" + map});
  Script s;
  s.When(F130_TEKST, [] { Click(F130_TEKST->Button1); });
  s.When(F04_SIDE, [&] {
    ClickRow(F04_SIDE, 4);
    EXPECT_TRUE(Mentions(m.messages, map)) << (m.messages.empty() ? "no message" : m.messages[0]);
    EXPECT_EQ(F04_SIDE->CurrentRow(), 4) << "the clicked row stays chosen";
    EXPECT_EQ(ScenarioNumber, missions[3].Number) << "row 1 is not taken over";
    EXPECT_FALSE(F04_SIDE->SBtNEXT->isEnabled());
    EXPECT_EQ(Form::Active(), F04_SIDE);
    ClickRow(F04_SIDE, 2);
    EXPECT_TRUE(F04_SIDE->SBtNEXT->isEnabled()) << "a readable row can start";
    Click(F04_SIDE->SBtBACK);
  });
  EXPECT_TRUE(s.Run([] { Click(F2_MENI->BTsSCEN); }));
  // The unreadable map was reported once; neither the click on row 2 nor BACK brought a second
  // message.
  EXPECT_EQ(m.messages.size(), 1u);
}

TEST(Menus, AMissingFileOfOneScreenSaysWhichAndGoesBack) {
  // The difficulty screen's LEVEL.TXT: back to the menu.
  {
    // Each part has a block of its own, so forms, messages and GameFolder start afresh, and the
    // mirror is removed before the next one is built under the same name.
    Menus m;
    MirroredFolder folder({"/BAZE/LEVEL.TXT"});
    Script s;
    // There is no form to act on, so the step waits for the outcome instead. The message is part
    // of the condition because the menu is already active before anything has failed.
    s.Then([&] { return !m.messages.empty() && Form::Active() == F2_MENI; }, [] {});
    EXPECT_TRUE(s.Run([] { Click(F2_MENI->BTsSCEN); }));
    EXPECT_TRUE(Mentions(m.messages, "LEVEL.TXT")) << m.messages[0];
    EXPECT_EQ(m.messages.size(), 1u) << "one message, not one per paint";
    EXPECT_FALSE(F130_TEKST->isVisible());
  }
  // A nation text: the selection stays, on its row.
  {
    Menus m;
    MirroredFolder folder({"/BAZE/TXT/JAP.TXT"});
    Script s;
    s.When(F130_TEKST, [] { Click(F130_TEKST->Button1); });
    s.When(F04_SIDE, [&] {
      // Row 2 is the campaign of side 4, whose nation text is the file left out; the check of
      // PlayerSide makes sure of that before going on.
      ClickRow(F04_SIDE, 2);
      ASSERT_EQ(PlayerSide, 4);
      Click(F04_SIDE->SBtNEXT);
      EXPECT_TRUE(Mentions(m.messages, "JAP.TXT"));
      EXPECT_EQ(Form::Active(), F04_SIDE);
      EXPECT_EQ(F04_SIDE->CurrentRow(), 2);
      EXPECT_TRUE(F04_SIDE->SBtNEXT->isEnabled());
      Click(F04_SIDE->SBtBACK);
    });
    EXPECT_TRUE(s.Run([] { Click(F2_MENI->SBtCAMP); }));
    EXPECT_FALSE(F130_TEKST->isVisible());
  }
  // The briefing's side picture: back to the selection, on the same row, ready to start.
  {
    Menus m;
    MirroredFolder folder({"/BMP/MENI/GOTOVENG.BMP"});
    Script s;
    s.When(F130_TEKST, [] { Click(F130_TEKST->Button1); });
    s.When(F04_SIDE, [] {
      F04_SIDE->dg1->scrollToBottom();
      ClickRow(F04_SIDE, 34);
      ASSERT_EQ(PlayerSide, 3);
      Click(F04_SIDE->SBtNEXT);
    });
    // The selection was active before the click as well, so the message in the condition is what
    // tells the return from the briefing apart from the start.
    s.Then([&] { return !m.messages.empty() && Form::Active() == F04_SIDE; }, [&] {
      EXPECT_TRUE(Mentions(m.messages, "GOTOVENG.BMP")) << m.messages[0];
      EXPECT_FALSE(F08_UVOD->isVisible());
      EXPECT_EQ(F04_SIDE->CurrentRow(), 34);
      EXPECT_EQ(ScenarioNumber, 34);
      EXPECT_EQ(MapWidth, 96) << "the row's map loaded again";
      EXPECT_TRUE(F04_SIDE->SBtNEXT->isEnabled());
      EXPECT_EQ(MissionInitialised, 0) << "the next START sets the mission up anew";
      Click(F04_SIDE->SBtBACK);
    });
    EXPECT_TRUE(s.Run([] { Click(F2_MENI->BTsSCEN); }));
    EXPECT_TRUE(RunUntil([] { return Form::Active() == F2_MENI; }));
    EXPECT_EQ(m.messages.size(), 1u);
  }
  // The hall of fame's medals: back to the menu.
  {
    Menus m;
    MirroredFolder folder({"/BMP/MR_MED.BMP"});
    Script s;
    s.Then([&] { return !m.messages.empty() && Form::Active() == F2_MENI; }, [] {});
    EXPECT_TRUE(s.Run([] { Click(F2_MENI->sbSKOR); }));
    EXPECT_TRUE(Mentions(m.messages, "MR_MED.BMP"));
    EXPECT_FALSE(F88_SKOR->isVisible());
  }
}

TEST(Menus, HelpSaysWhyWhenThePageCannotBeOpened) {
  Menus m;
  // Replaces the recording hook of Menus, so it has to come after m is built.
  InstallOpenDocumentHook([](const std::string&) { return false; });  // no opener on this desktop
  Click(F2_MENI->SBtHELP);
  ASSERT_EQ(m.messages.size(), 1u);
  EXPECT_NE(m.messages[0].find("No program was found to open the help page " + HelpPagePath()), std::string::npos)
      << m.messages[0];
  EXPECT_NE(m.messages[0].find("xdg-open"), std::string::npos);
  // From here on the page itself is missing, and the text must say so instead of blaming a missing
  // program. The hook still returns false, so the two cases differ in the file alone.
  MirroredFolder folder({"/help/help.htm"});
  Click(F2_MENI->SBtHELP);
  ASSERT_EQ(m.messages.size(), 2u);
  EXPECT_NE(m.messages[1].find("help.htm is missing"), std::string::npos) << m.messages[1];
  EXPECT_EQ(Form::Active(), F2_MENI);
}

TEST(Menus, TheOpenDialogListsEveryFileOfTheSaveFolder) {
  Menus m;
  std::string title, folder;
  QStringList filters;
  QTimer look;
  // DLloadExecute does not return while its dialog is open, so a timer running in the dialog's
  // event loop looks at it. The dialog is found among the top-level widgets, its settings are
  // copied, and reject() then lets the call return an empty name.
  QObject::connect(&look, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      if (!dialog || !dialog->isVisible()) continue;
      title = dialog->windowTitle().toStdString();
      folder = dialog->directory().absolutePath().toStdString();
      filters = dialog->nameFilters();
      dialog->reject();
    }
  });
  look.start(10);
  EXPECT_EQ(F2_MENI->DLloadExecute(), "") << "cancelled";
  EXPECT_EQ(title, "Tessen  load game");
  EXPECT_EQ(fs::path(folder), fs::path(GamePath("/SAVE")));
  for (const QString& f : filters) EXPECT_FALSE(f.contains(QStringLiteral(".sav"), Qt::CaseInsensitive)) << f.toStdString();
  // Either no filter at all or the one for all files: both list saved games whatever their ending.
  EXPECT_TRUE(filters.isEmpty() || filters == QStringList{QStringLiteral("All Files (*)")})
      << filters.join(QStringLiteral(";")).toStdString();
}
