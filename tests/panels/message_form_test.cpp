#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "../platform/app.h"
#include "../platform/script.h"
#include "core/files.h"
#include "core/paths.h"
#include "display/graphics.h"
#include "display/u75_poruka.h"
#include "platform/messagebox.h"
#include "platform/picture.h"
#include "platform/shell.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/saves.h"
#include "state/scenario.h"
#include "state/unittypes.h"

namespace {

namespace fs = std::filesystem;

// The built game folder's data and pictures, with a SAVE folder of the test's own.
class MessageFormTest : public ::testing::Test {
 protected:
  // The order matters: Qt needs its application object before a widget exists, and GameFolder has
  // to name the finished folder before the game's tables and graphics are loaded.
  static void SetUpTestSuite() {
    TestApp();
    // The process id keeps test programs that run at the same time out of each other's folder; the
    // removal below clears what a stopped run with the same id left behind.
    folder_ = fs::temp_directory_path() / ("marevia-messages-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "SAVE");
    // Links let the tests use the real data without copying it. SAVE is a real directory, so saves
    // stay out of the built game, and remove_all later deletes the links themselves, not what they
    // point to.
    fs::create_directory_symlink(fs::path(MAREVIA_GAME_DIR) / "BAZE", folder_ / "BAZE");
    fs::create_directory_symlink(fs::path(MAREVIA_GAME_DIR) / "BMP", folder_ / "BMP");
    GameFolder = folder_.string();
    InitUnitTypes();
    LoadGraphics();
    // A fatal exit inside the game is first recorded as a test failure, so the log shows the exit
    // code before the application ends.
    InstallFatalExitHook([](int code) {
      ADD_FAILURE() << "the game ended with code " << code;
      TerminateApplication(code);
    });
    if (!F70_PORUKA) F70_PORUKA = new TF70_PORUKA;
  }
  // The form goes before the folder, and its global pointer is cleared because SetUpTestSuite
  // builds a new form only when the pointer is null.
  static void TearDownTestSuite() {
    delete F70_PORUKA;
    F70_PORUKA = nullptr;
    InstallFatalExitHook(nullptr);
    fs::remove_all(folder_);
  }

  // The form and the game's globals outlive a single test, so what a test may have changed is put
  // back here, down to the form's caption.
  void SetUp() override {
    GameFolder = folder_.string();
    ResetGameState();
    CurrentScenario = ScenarioRecord{};
    PlayerSide = 2;
    EnemySide = 1;
    F70_PORUKA->Caption.clear();
    // Both hooks capture this fixture, which is destroyed after its test; TearDown must therefore
    // remove them before that happens.
    InstallMessageBoxHook([this](const std::string& text) { boxes_.push_back(text); });
    InstallOpenDocumentHook([this](const std::string& target) {
      opened_.push_back(target);
      return true;
    });
    // Uses remove_all rather than remove because the failed save test leaves a directory among the
    // saves.
    for (const auto& entry : fs::directory_iterator(folder_ / "SAVE")) fs::remove_all(entry.path());
  }
  void TearDown() override {
    InstallMessageBoxHook(nullptr);
    InstallOpenDocumentHook(nullptr);
    ResetGameState();
    CurrentScenario = ScenarioRecord{};
  }

  // Shows message `code` modally and runs `look` while it is up; `act` then closes it
  // (a click on the form unless said otherwise). True when the script ran to its end and
  // the form is closed again.
  bool ShowMessage(u8 code, const std::function<void()>& look, std::function<void()> act = {}) {
    // The point (300, 200) lies below the last label, which ends at y 147, and to the right of
    // SAVE GAME, which ends at x 79, so the click lands on the bare form.
    if (!act) act = [] { QTest::mouseClick(F70_PORUKA, Qt::LeftButton, {}, QPoint(300, 200)); };
    Script s;
    // Queued before the form is shown, since ShowModal does not return until the form closes. The
    // captured references stay valid because Run finishes within this function.
    s.When(F70_PORUKA, [&] {
      look();
      act();
    });
    // Declared outside the modal call so that it covers the whole of it; leaving the function
    // destroys its timer, and a message that closed in time causes no late failure.
    Watchdog watchdog;
    const bool done = s.Run([code] {
      // The form takes its content from this global, so the code has to be set before ShowModal.
      MessageCode = code;
      F70_PORUKA->ShowModal();
    });
    return done && !F70_PORUKA->isVisible();
  }

  static std::string Text(const QLabel* l) { return l->text().toStdString(); }
  static QRgb Colour(const QLabel* l) { return l->palette().color(QPalette::WindowText).rgb(); }

  // The save dialog open over the banner.
  static QFileDialog* SaveDialog() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

  // The player's answer to the save dialog: a name typed in and the dialog's Save button.
  static void AnswerSaveDialog(const char* file) {
    // Finds the controls by the object names Qt gives them in its own file dialog; a native system
    // dialog has no such children. A failed ASSERT leaves just this helper, and the dialog then
    // stays open until the watchdog rejects it.
    QFileDialog* d = SaveDialog();
    auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(buttons, nullptr);
    name->setText(QString::fromLatin1(file));
    QPushButton* save = buttons->button(QDialogButtonBox::Save);
    ASSERT_NE(save, nullptr);
    // Clicks the real button instead of calling accept, so the typed name takes the same way as a
    // player's.
    QTest::mouseClick(save, Qt::LeftButton);
  }

  // A script that goes wrong leaves no dialog or message open for ever: while a watchdog
  // lives, after 15 s they are closed and the test fails.
  struct Watchdog {
    QTimer timer;
    Watchdog() {
      timer.setSingleShot(true);
      // The dialog is dismissed first because it lies over the message: SAVE GAME opens it while
      // the form is still in its modal loop. One timeout can report and close both.
      QObject::connect(&timer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
          ADD_FAILURE() << "a dialog was left open";
          dialog->reject();
        }
        if (F70_PORUKA && F70_PORUKA->isVisible()) {
          ADD_FAILURE() << "the message was left open";
          F70_PORUKA->Close();
        }
      });
      timer.start(15000);
    }
  };

  static fs::path SavePath(const std::string& file) { return folder_ / "SAVE" / file; }

  // Static because the suite's setup is static and the tests share one folder.
  static inline fs::path folder_;
  // Texts of the message boxes raised during the current test. Googletest makes a new fixture for
  // each test, so this list and the next start empty.
  std::vector<std::string> boxes_;
  std::vector<std::string> opened_;
};

const QRgb N = GameColour::Navy.rgb(), Y = GameColour::Yellow.rgb(), K = GameColour::Black.rgb(),
           R = GameColour::Red.rgb();
constexpr const char* kPlain = "\\BMP\\MENI\\PORUKA.JPG";
constexpr const char* kAir = "\\BMP\\MENI\\AVIO.JPG";

// Fills objective 1. The cases below read the thresholds as turn numbers for kinds 1, 3 and 5, and
// as numbers of ports or ships for kinds 2 and 4, where turnLimit gives the time left.
void Objective(u8 kind, u8 major, u8 victory, u8 minor, u8 turnLimit = 0) {
  Objectives[1].Kind = kind;
  Objectives[1].Thresholds[1] = major;
  Objectives[1].Thresholds[2] = victory;
  Objectives[1].Thresholds[3] = minor;
  Objectives[1].TurnLimit = turnLimit;
}

// Port 2, a major port named from texture row 9, and port 3, a minor port with no name.
void TwoPorts() {
  // The port codes count from 100 for a liberated port and from 130 for a conquered one: 102 is
  // port 2, 133 is port 3, and 130 is port 30, which has no entry here and leaves its line empty.
  // Port 3 is shown by its coordinates, as Port 5-60.
  Ports[0].X = 3;
  Ports[2] = PortRecord{41, 17, 1, 1, 0, 1, 1};
  Ports[3] = PortRecord{5, 60, 2, 2, 0, 2, 0};
  CurrentScenario.TextureRow = 9;
  TextureTileCount = 4;
}

// Runs through one table on one form without rebuilding it, so a text, colour, font size or button
// left over from the case before makes the next case fail.
TEST_F(MessageFormTest, EveryCodeShowsItsTextsColoursPictureAndFlag) {
  struct Case {
    const char* what;
    u8 code;
    // Runs after the loop's reset and before the form is shown, so what it sets wins over the
    // defaults.
    std::function<void()> prepare;
    std::array<std::string, 5> lines;  // LB1, LB2, LB3, LB4, lb5
    std::array<QRgb, 4> colours;       // LB1..LB4
    const char* picture;
    // False unless a row says otherwise; the rows that set it are the banners of a game still
    // running.
    bool saveButton = false;
  };
  // This title has 41 characters, one more than the message shows, so the expected line loses just
  // its final Y.
  const std::string fortyOne = "OPERATION LONG NAME OF A MISSION TITLE XY";
  // Turns left count the current one: on turn 12 a threshold of 15 gives 15 - 12 + 1 = 4 TURNS, a
  // threshold of 12 gives LAST TURN, and on turn 13 that same threshold has passed and reads as a
  // dash. The time left under a turn limit follows the same rule, so limit 10 on turn 1 gives 10
  // TURNS.
  const std::vector<Case> cases = {
      {"banner, conquest at its first threshold", 1, [] { GVREME = 12; Objective(1, 12, 15, 18); },
       {"TURN 12", "", "MAJOR VICTORY: LAST TURN", "VICTORY: 4 TURNS", "MINOR VICTORY: 7 TURNS"}, {N, N, N, N}, kPlain,
       true},
      {"banner, a threshold passed", 1, [] { GVREME = 13; Objective(3, 12, 15, 18); },
       {"TURN 13", "", "MAJOR VICTORY: -", "VICTORY: 3 TURNS", "MINOR VICTORY: 6 TURNS"}, {N, N, N, N}, kPlain, true},
      {"banner, destroy all", 1, [] { GVREME = 4; Objective(5, 3, 4, 5); },
       {"TURN 4", "", "MAJOR VICTORY: -", "VICTORY: LAST TURN", "MINOR VICTORY: 2 TURNS"}, {N, N, N, N}, kPlain, true},
      {"banner, defend", 1, [] { GVREME = 1; Objective(2, 3, 2, 1, 10); },
       {"TURN 1", "Time left: 10 TURNS", "Major victory: 3 friendly Major Ports", "Victory: 2 friendly Major Ports",
        "Minor victory: 1 friendly Major Ports"},
       {N, N, N, N}, kPlain, true},
      {"banner, escort on its last turn", 1, [] { GVREME = 9; Objective(4, 4, 3, 2, 9); },
       {"TURN 9", "Time left: LAST TURN", "Major victory: 4 escorted ships", "Victory: 3 escorted ships",
        "Minor victory: 2 escorted ships"},
       {N, N, N, N}, kPlain, true},
      {"banner, escort past its limit", 1, [] { GVREME = 10; Objective(4, 4, 3, 2, 9); },
       {"TURN 10", "Time left: -", "Major victory: 4 escorted ships", "Victory: 3 escorted ships",
        "Minor victory: 2 escorted ships"},
       {N, N, N, N}, kPlain, true},
      {"banner, no objective", 1, [] { GVREME = 3; Objective(0, 1, 2, 3); }, {"TURN 3", "", "", "", ""}, {N, N, N, N},
       kPlain, true},
      {"banner, transports", 1, [] { GVREME = 3; Objective(6, 1, 2, 3); }, {"TURN 3", "", "", "", ""}, {N, N, N, N},
       kPlain, true},
      {"banner of a game that is over", 1, [] { GVREME = 3; Objective(1, 5, 6, 7); GameOver = 1; },
       {"", "", "", "", ""}, {N, N, N, N}, kPlain},
      {"air deployment complete", 51, [] {}, {"INFORMATION", "Air Force deployment is complete.", "Continue the mission", "", ""},
       {Y, Y, Y, Y}, kAir},
      {"air deployment hint", 52, [] {},
       {"INFORMATION", "Deploy Air Force units:", "1. Left click to select plane", "2. Left click to deploy on map", ""},
       {Y, Y, Y, Y}, kAir},
      {"no code: nothing of the message before stays", 0, [] {}, {"", "", "", "", ""}, {N, N, N, N}, kPlain},
      {"about", 53, [] {},
       {"MV:KORVANE Ver 1.44.0.1", "https://www.marevia.example/", "", "A naval war game for four navies",
        "by the Marevia developers"},
       {N, R, N, N}, kPlain},
      {"air unit refused", 54, [] {},
       {"INFORMATION", "Air unit must be placed on", "clear land in radius of 3 squares", "around friendly controlled port",
        ""},
       {Y, Y, Y, Y}, kAir},
      {"next campaign mission, caption cut to 40", 55, [&] { F70_PORUKA->Caption = fortyOne; },
       {"INFORMATION", "", "YOUR NEXT MISSION:", "", fortyOne.substr(0, 40)}, {N, N, N, N}, kPlain},
      {"out of resources", 57, [] {}, {"INFORMATION", "", "OUT OF RESOURCES", "", ""}, {N, N, N, N}, kPlain},
      {"port liberated", 102, [] { GVREME = 7; TwoPorts(); },
       {"7. TURN", "You have liberated", "Major Port Philipines", "", ""}, {K, N, N, N}, "\\BMP\\MENI\\LUKAPC.JPG"},
      {"port conquered", 133, [] { GVREME = 7; TwoPorts(); }, {"7. TURN", "Enemy has conquered", "Port 5-60", "", ""},
       {K, R, R, N}, "\\BMP\\MENI\\LUKA.JPG"},
      {"a port number beyond the port table", 130, [] { GVREME = 8; TwoPorts(); },
       {"8. TURN", "You have liberated", "", "", ""}, {K, N, N, N}, "\\BMP\\MENI\\LUKAPC.JPG"},
      {"warning 250", 250, [] {},
       {"WARNING", "There is not any free land area", "near your ports to deploy planes.",
        "Planes can be placed 3 fields around port", ""},
       {N, N, N, N}, kPlain},
      {"warning 251", 251, [] {},
       {"WARNING", "Factories under heavy attack", "You cant purchase any ship/plane in this mission.", "", ""},
       {N, N, N, N}, kPlain},
      {"warning 252", 252, [] {}, {"WARNING", "Storm ocean", "You cant have subs in this mission.", "", ""},
       {N, N, N, N}, kPlain},
      {"warning 253", 253, [] {}, {"WARNING", "Bad airfields on islands.", "You cant have planes in this mission.", "", ""},
       {N, N, N, N}, kPlain},
      {"warning 254", 254, [] {}, {"WARNING", "Bad weather.", "You cant have planes or carriers", "in this mission", ""},
       {N, N, N, N}, kPlain},
      {"warning 255", 255, [] {}, {"WARNING", "You dont control any port", "to deploy planes around", "", ""},
       {N, N, N, N}, kPlain},
  };
  // Codes with no text of their own, each shown after a message with five lines.
  std::vector<Case> all;
  for (const Case& c : cases) all.push_back(c);
  // These codes sit in the gaps or at the edges of the used ranges: 2 and 50 between the banner
  // and 51, 56 between two texts, 100 and 161 just outside the port codes, and 249 just below the
  // warnings.
  for (u8 code : {2, 50, 56, 100, 161, 249}) {
    // Row 3 is the defend banner, which fills all five lines and shows SAVE GAME, so whatever the
    // empty message fails to clear is noticed.
    all.push_back(cases[3]);
    all.push_back({"a code without text", code, [] {}, {"", "", "", "", ""}, {N, N, N, N}, kPlain});
  }

  for (const Case& c : all) {
    SCOPED_TRACE(std::string(c.what) + ", code " + std::to_string(c.code));
    // The reset comes first and prepare last; the other way round, the turn, objective and ports
    // of the case would be wiped before the form reads them.
    ResetGameState();
    GameOver = 0;
    PlayerSide = 2;
    EnemySide = 3;
    c.prepare();
    ASSERT_TRUE(ShowMessage(c.code, [&] {
      const std::array<QLabel*, 5> labels = {F70_PORUKA->LB1, F70_PORUKA->LB2, F70_PORUKA->LB3, F70_PORUKA->LB4,
                                            F70_PORUKA->lb5};
      for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Text(labels[i]), c.lines[i]) << "line " << i + 1;
        // The line reads whole inside its 330 pixels.
        EXPECT_LE(QFontMetrics(labels[i]->font()).horizontalAdvance(labels[i]->text()), 330) << "line " << i + 1;
        // The table holds colours for four labels; lb5 is navy in every case and is checked once
        // after the loop.
        if (i < 4) {
          EXPECT_EQ(Colour(labels[i]), c.colours[i]) << "line " << i + 1;
        }
        // Only the one line too wide for its label at its size is set smaller, and the
        // next message has its lines at their sizes again.
        const int size = i < 2 ? 15 : 13;
        if (c.code == 251 && i == 2)
          EXPECT_LT(labels[i]->font().pixelSize(), size);
        else
          EXPECT_EQ(labels[i]->font().pixelSize(), size) << "line " << i + 1;
      }
      EXPECT_EQ(Colour(F70_PORUKA->lb5), N);
      // The form is still up here, so visibility tells whether the button itself is shown.
      EXPECT_EQ(F70_PORUKA->BTsave->isVisible(), c.saveButton);
      // The underline and the hand cursor belong to the link line of the about message and have to
      // be gone again for other codes.
      EXPECT_EQ(F70_PORUKA->LB2->font().underline(), c.code == 53);
      EXPECT_EQ(F70_PORUKA->LB2->cursor().shape(), c.code == 53 ? Qt::PointingHandCursor : Qt::ArrowCursor);
      // Two QImages of different formats compare unequal even with the same colours, so the loaded
      // picture is converted first. The copied area is the full 346 by 240 of the form.
      const QImage picture = LoadPicture(c.picture).convertToFormat(QImage::Format_RGB32);
      EXPECT_EQ(F70_PORUKA->canvas().Image().copy(0, 0, 346, 240), picture) << c.picture;
      // The flag is the player's, or the conqueror's when the computer took a port.
      const QImage flag = F70_PORUKA->IMzastava->pixmap().toImage();
      const int side = c.code >= 131 && c.code <= 160 ? EnemySide : PlayerSide;
      // One pixel near the middle of the 52 by 33 flag is compared. Sides count from 1 and images
      // from 0: a port conquered by side 3 expects image 2, the player's side 2 expects image 1.
      EXPECT_EQ(flag.pixel(26, 16), FlagImages.Image(side - 1).pixel(26, 16));
    }));
  }
}

// Pins the layout in pixels. The label width of 330 is the same limit the texts are measured
// against in the test above.
TEST_F(MessageFormTest, TheFormIsSmallCentredAndLaidOut) {
  ASSERT_TRUE(ShowMessage(51, [] {
    EXPECT_EQ(F70_PORUKA->size(), QSize(346, 240));
    EXPECT_EQ(F70_PORUKA->LB1->geometry(), QRect(8, 1, 330, 17));
    EXPECT_EQ(F70_PORUKA->IMzastava->geometry(), QRect(145, 20, 52, 33));
    EXPECT_EQ(F70_PORUKA->LB2->geometry(), QRect(9, 60, 330, 17));
    EXPECT_EQ(F70_PORUKA->LB3->geometry(), QRect(9, 83, 330, 17));
    EXPECT_EQ(F70_PORUKA->LB4->geometry(), QRect(9, 107, 330, 17));
    EXPECT_EQ(F70_PORUKA->lb5->geometry(), QRect(9, 131, 330, 17));
    EXPECT_EQ(F70_PORUKA->BTsave->geometry(), QRect(2, 220, 78, 19));
    EXPECT_EQ(F70_PORUKA->BTsave->text().toStdString(), "SAVE GAME");
    EXPECT_EQ(F70_PORUKA->BTsave->toolTip().toStdString(), "SAVE THE CURRENT GAME");
    // BTsave is left out because it has a tooltip of its own. The element type is written out, as
    // it cannot be deduced from pointers to different widget classes.
    for (QWidget* w : std::initializer_list<QWidget*>{F70_PORUKA, F70_PORUKA->LB1, F70_PORUKA->LB2, F70_PORUKA->LB3,
                                                      F70_PORUKA->LB4, F70_PORUKA->lb5, F70_PORUKA->IMzastava})
      EXPECT_EQ(w->toolTip().toStdString(), "CLICK TO CONTINUE");
    EXPECT_EQ(F70_PORUKA->LB1->font().pixelSize(), 15);
    EXPECT_EQ(F70_PORUKA->LB3->font().pixelSize(), 13);
    EXPECT_TRUE(F70_PORUKA->LB1->font().bold());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(F70_PORUKA->geometry().center(), screen.center());
    Shot("message_air_hint");
  }));
}

TEST_F(MessageFormTest, AboutBeforeAnyGameShowsTheFirstFlagAndItsLinkKeepsTheMessage) {
  // Side 0 means no side has been chosen, and the flag's image index is the side less one. Showing
  // the message must therefore move the side to 1, which gives image 0.
  PlayerSide = 0;
  ASSERT_TRUE(ShowMessage(
      53,
      [this] {
        EXPECT_EQ(PlayerSide, 1);
        EXPECT_EQ(F70_PORUKA->IMzastava->pixmap().toImage().pixel(26, 16), FlagImages.Image(0).pixel(26, 16));
        Shot("message_about");
        // Clicked while the message is being looked at, not as the closing act: the form must
        // survive this click, and the later click on LB3 closes it.
        QTest::mouseClick(F70_PORUKA->LB2, Qt::LeftButton);
        EXPECT_TRUE(F70_PORUKA->isVisible()) << "the link line opens the page and the message stays";
        EXPECT_EQ(opened_, std::vector<std::string>{"https://www.marevia.example/"});
      },
      [] { QTest::mouseClick(F70_PORUKA->LB3, Qt::LeftButton); }));
}

TEST_F(MessageFormTest, AnyClickOrKeyClosesIt) {
  // Code 52 is used because it has no link, so the second line closes the form like the others.
  // SAVE GAME is not in the list; it has its own tests.
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"title", [] { QTest::mouseClick(F70_PORUKA->LB1, Qt::LeftButton); }},
      {"second line", [] { QTest::mouseClick(F70_PORUKA->LB2, Qt::LeftButton); }},
      {"third line", [] { QTest::mouseClick(F70_PORUKA->LB3, Qt::LeftButton); }},
      {"fourth line", [] { QTest::mouseClick(F70_PORUKA->LB4, Qt::LeftButton); }},
      {"last line", [] { QTest::mouseClick(F70_PORUKA->lb5, Qt::LeftButton); }},
      {"flag", [] { QTest::mouseClick(F70_PORUKA->IMzastava, Qt::LeftButton); }},
      {"right click on the form", [] { QTest::mouseClick(F70_PORUKA, Qt::RightButton, {}, QPoint(20, 200)); }},
      // Through the window, as the window system delivers it: to the control with the focus,
      // which an earlier save dialog may have left on SAVE GAME.
      {"a key", [] { QTest::keyClick(F70_PORUKA->windowHandle(), Qt::Key_Space); }},
  };
  // Each way gets a newly shown message, and EXPECT lets the remaining ways run after one has
  // failed.
  for (const auto& [what, act] : ways) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(ShowMessage(52, [] {}, act));
  }
  // The click on the second line opened no page, so the link works for the about message without
  // staying active here.
  EXPECT_TRUE(opened_.empty());
}

// The banner announces turn 5, but the save belongs to the turn before: the proposed name ends in
// T4 and the file stores 4, while the running game stays on turn 5.
TEST_F(MessageFormTest, SaveGameOnTheBannerSavesTheTurnBeforeThroughTheDialog) {
  CurrentScenario.Name = "Coral Sea";
  GameType = 2;
  GVREME = 5;
  Objective(1, 8, 9, 10);
  Script s;
  s.When(F70_PORUKA, [] {
    Shot("message_turn_banner");
    QTest::mouseClick(F70_PORUKA->BTsave, Qt::LeftButton);
  });
  // Waits for the dialog with a condition, since it appears only once the click above has been
  // handled.
  s.Then([] { return SaveDialog() != nullptr; },
         [] {
           QFileDialog* d = SaveDialog();
           EXPECT_EQ(d->windowTitle().toStdString(), "Tessen  Save game");
           EXPECT_EQ(fs::path(d->directory().absolutePath().toStdString()), fs::path(SaveFolder()));
           auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
           // A failure here leaves the dialog unanswered; the watchdog then closes it, so the run
           // still ends.
           ASSERT_NE(name, nullptr);
           EXPECT_EQ(name->text().toStdString(), "Coral Sea T4") << "the proposed name, of the turn saved";
           AnswerSaveDialog("Before The Storm");
         });
  Watchdog watchdog;
  ASSERT_TRUE(s.Run([] {
    MessageCode = 1;
    F70_PORUKA->ShowModal();
  }));
  EXPECT_FALSE(F70_PORUKA->isVisible()) << "the banner closes after the save";
  EXPECT_FALSE(F70_PORUKA->BTsave->isVisible());
  EXPECT_EQ(GVREME, 5);
  EXPECT_TRUE(boxes_.empty());
  // The name was typed in mixed case without an extension; the file is expected in lower case with
  // .sav, which matters where file names are case-sensitive.
  const fs::path saved = SavePath("before the storm.sav");
  ASSERT_TRUE(fs::exists(saved));
  const std::vector<u8> bytes = ReadFileBytes(saved.string(), 1 << 20);
  // Stops the test when the header is incomplete, so the byte reads below stay inside the data.
  ASSERT_GE(bytes.size(), SaveRecordSize * SaveHeaderRecords);
  EXPECT_EQ(bytes[3], 4) << "the file holds the turn before the banner's";
  EXPECT_EQ(bytes[2], 2) << "the kind of game";
}

TEST_F(MessageFormTest, ACancelledSaveWritesNothingAndTheBannerCloses) {
  CurrentScenario.Name = "Coral Sea";
  GVREME = 5;
  Script s;
  s.When(F70_PORUKA, [] { QTest::mouseClick(F70_PORUKA->BTsave, Qt::LeftButton); });
  // Rejecting has the same result as the dialog's Cancel button or the Escape key.
  s.Then([] { return SaveDialog() != nullptr; }, [] { SaveDialog()->reject(); });
  Watchdog watchdog;
  ASSERT_TRUE(s.Run([] {
    MessageCode = 1;
    F70_PORUKA->ShowModal();
  }));
  EXPECT_FALSE(F70_PORUKA->isVisible());
  EXPECT_EQ(GVREME, 5);
  // An empty folder also rules out a half-written file left beside the save.
  EXPECT_TRUE(fs::is_empty(folder_ / "SAVE"));
  EXPECT_TRUE(boxes_.empty());
}

// A failed save leaves an older file as it was and the banner up, with its own turn and
// SAVE GAME, so the player can make room and save again.
TEST_F(MessageFormTest, AFailedSaveKeepsTheOldFileAndTheBannerForAnotherTry) {
  CurrentScenario.Name = "Coral Sea";
  GVREME = 1;
  Objective(1, 3, 4, 5);
  // An older save of that name, and in the way of the new one a folder where the game
  // writes the file before it takes the old one's place.
  const fs::path old = SavePath("turn.sav");
  std::ofstream(old, std::ios::binary) << "old save";
  const fs::path obstacle = SavePath("turn.sav.part");
  fs::create_directory(obstacle);
  // What the banner behind the error says while the error is shown.
  std::vector<std::string> behind;
  InstallMessageBoxHook([&](const std::string& text) {
    boxes_.push_back(text);
    behind = {Text(F70_PORUKA->LB1), Text(F70_PORUKA->LB3)};
  });
  Script s;
  s.When(F70_PORUKA, [] { QTest::mouseClick(F70_PORUKA->BTsave, Qt::LeftButton); });
  s.Then([] { return SaveDialog() != nullptr; },
         [] {
           EXPECT_EQ(Text(F70_PORUKA->LB1), "TURN 1") << "behind the dialog";
           AnswerSaveDialog("turn");
         });
  s.Then([this] { return !boxes_.empty() && !SaveDialog(); },
         [&] {
           EXPECT_TRUE(F70_PORUKA->isVisible()) << "the banner stays after the failed save";
           EXPECT_TRUE(F70_PORUKA->BTsave->isVisible());
           EXPECT_EQ(Text(F70_PORUKA->LB1), "TURN 1");
           fs::remove(obstacle);
           QTest::mouseClick(F70_PORUKA->BTsave, Qt::LeftButton);
         });
  s.Then([] { return SaveDialog() != nullptr; }, [] { AnswerSaveDialog("turn"); });
  Watchdog watchdog;
  ASSERT_TRUE(s.Run([] {
    MessageCode = 1;
    F70_PORUKA->ShowModal();
  }));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("The game was not saved: ", 0), 0u) << boxes_[0];
  EXPECT_NE(boxes_[0].find("turn.sav"), std::string::npos) << boxes_[0];
  EXPECT_EQ(behind, (std::vector<std::string>{"TURN 1", "MAJOR VICTORY: 3 TURNS"}))
      << "the banner shows its own turn, not the one saved";
  EXPECT_EQ(GVREME, 1) << "the turn goes on";
  EXPECT_FALSE(F70_PORUKA->isVisible()) << "the second save closes the banner";
  const std::vector<u8> bytes = ReadFileBytes(old.string(), 1 << 20);
  ASSERT_GE(bytes.size(), SaveRecordSize * SaveHeaderRecords) << "the second try saved the game";
  EXPECT_EQ(bytes[3], 0) << "the turn before the banner's";
}

TEST_F(MessageFormTest, TheAboutLinkSaysWhyWhenNoProgramCanOpenIt) {
  InstallOpenDocumentHook([](const std::string&) { return false; });  // no opener on this desktop
  ASSERT_TRUE(ShowMessage(53, [this] {
    QTest::mouseClick(F70_PORUKA->LB2, Qt::LeftButton);
    EXPECT_TRUE(F70_PORUKA->isVisible());
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].rfind("No program was found to open the web page https://www.marevia.example/", 0), 0u)
        << boxes_[0];
  }));
}

TEST_F(MessageFormTest, TheNextMissionsTitleComesFromTheScenarioFile) {
  const std::vector<ScenarioRecord> rows = ReadScenarioFile(ScenarioFilePath());
  // Guards rows[1], which is read below.
  ASSERT_GE(rows.size(), 2u);
  // Scenario codes count from 1, so code 2 is rows[1]. The first code past the end is the number
  // of rows plus one, tried last.
  SetMessageTitleFromScenario(2);
  EXPECT_EQ(F70_PORUKA->Caption, rows[1].Name.str());
  ASSERT_TRUE(ShowMessage(55, [&] { EXPECT_EQ(Text(F70_PORUKA->lb5), rows[1].Name.str()); }));
  SetMessageTitleFromScenario(0);  // a campaign code no row has
  EXPECT_EQ(F70_PORUKA->Caption, "");
  SetMessageTitleFromScenario(static_cast<u16>(rows.size() + 1));
  EXPECT_EQ(F70_PORUKA->Caption, "");
}

}  // namespace
