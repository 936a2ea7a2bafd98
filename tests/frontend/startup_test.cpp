#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "../platform/app.h"
#include "core/clock.h"
#include "core/paths.h"
#include "display/game_forms.h"
#include "frontend/forms.h"
#include "frontend/startup.h"
#include "frontend/u00_meni.h"
#include "frontend/u_fkara.h"
#include "platform/displayguard.h"
#include "platform/displaymode.h"
#include "platform/fatal.h"
#include "platform/messagebox.h"
#include "state/gamestate.h"
#include "state/unittypes.h"

namespace {

namespace fs = std::filesystem;

const QRgb kSea = qRgb(40, 80, 120);

void SavePicture(const QImage& image, const fs::path& path, const char* format) {
  ASSERT_TRUE(image.save(QString::fromStdString(path.string()), format, 95)) << path;
}

// The start-up form's three pictures, small and plain: a sea, an emblem and a title on
// white (their transparent colour).
void MakePictures(const fs::path& folder) {
  fs::create_directories(folder / "BMP" / "MENI");
  QImage sea(800, 600, QImage::Format_RGB32);
  sea.fill(kSea);
  SavePicture(sea, folder / "BMP" / "MENI" / "sareni.JPG", "JPG");
  QImage emblem(50, 50, QImage::Format_RGB32);
  emblem.fill(Qt::white);
  QPainter(&emblem).fillRect(20, 20, 10, 10, Qt::red);
  SavePicture(emblem, folder / "BMP" / "MENI" / "ZNAK.BMP", "BMP");
  QImage title(60, 20, QImage::Format_RGB32);
  title.fill(Qt::white);
  QPainter(&title).fillRect(20, 5, 20, 10, Qt::blue);
  SavePicture(title, folder / "BMP" / "MENI" / "LOGO.BMP", "BMP");
  // The menu's own picture behind it, the game's.
  fs::copy_file(fs::path(MAREVIA_GAME_DIR) / "BMP" / "MENI" / "uvod.bmp", folder / "BMP" / "MENI" / "uvod.bmp");
  // The sprite sheets that the start-up cuts: the game's own.
  for (const fs::directory_entry& sheet : fs::directory_iterator(fs::path(MAREVIA_GAME_DIR) / "BMP"))
    if (sheet.is_regular_file()) fs::copy_file(sheet.path(), folder / "BMP" / sheet.path().filename());
}

bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) < 12 && std::abs(qGreen(a) - qGreen(b)) < 12 && std::abs(qBlue(a) - qBlue(b)) < 12;
}

struct StartupRun;
StartupRun* current = nullptr;

// The whole program from the main form's first activation, on a fake display, a fake
// clock (the pauses pass at once) and a game folder of its own.
struct StartupRun {
  FakeDisplayModes display;
  FakeClock clock{0, 1};
  std::vector<std::string> messages;
  int fatalCode = -1;
  bool menuReached = false;
  fs::path folder = fs::temp_directory_path() / ("marevia-startup-" + std::to_string(getpid()));

  explicit StartupRun(bool pictures = true) {
    TestApp();
    current = this;
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (pictures) MakePictures(folder);
    GameFolder = folder.string();
    StartupFormShown = 0;
    GraphicsLoaded = 0;
    DisplayModeChanged = 0;
    SavedScreenWidth = SavedScreenHeight = SavedScreenColours = 0;
    display.current = {800, 600, 32};
    InstallDisplayModes(&display);
    InstallClock(&clock);
    InstallMessageBoxHook([](const std::string& text) { current->messages.push_back(text); });
    InstallFatalExitHook([](int code) {
      current->fatalCode = code;
      TerminateApplication(code);
    });
    SetExitGuard(RestoreSavedDisplayMode);
    CreateForms();
  }

  ~StartupRun() {
    DestroyForms();
    // The run ended the application: the tests after it show forms again.
    ResetApplicationTermination();
    SetExitGuard(nullptr);
    InstallFatalExitHook(nullptr);
    InstallMessageBoxHook(nullptr);
    InstallClock(nullptr);
    InstallDisplayModes(nullptr);
    fs::remove_all(folder);
    current = nullptr;
  }

  // Runs the program; once the menu waits for input, the player clicks EXIT GAME.
  int Run() {
    QTimer player, limit;
    QObject::connect(&player, &QTimer::timeout, [this] {
      if (Form::Active() == F2_MENI && !F0_KARA->isVisible() && !menuReached) {
        menuReached = true;
        QTest::mouseClick(F2_MENI->SBtEXIT, Qt::LeftButton);
      }
    });
    QObject::connect(&limit, &QTimer::timeout, [] { TerminateApplication(99); });
    player.start(10);
    limit.setSingleShot(true);
    limit.start(10000);
    int code = RunApplication(*F2_MENI);
    RunExitGuard();  // as the program does when its loop ends
    return code;
  }
};

}  // namespace

TEST(Startup, InitialisationSetsTheStateOnce) {
  GameFolder = "somewhere else";
  GameMode = 7;
  VersionText = "old";
  StartupInitialisation();
  EXPECT_EQ(GameFolder, fs::current_path().string());
  EXPECT_EQ(StartupFormShown, 0);
  EXPECT_EQ(GraphicsLoaded, 0);
  EXPECT_EQ(FogOfWar, 1);
  EXPECT_EQ(VersionText.str(), "Ver 1.44");
  EXPECT_EQ(VersionSuffix.str(), ".0.");
  EXPECT_EQ(VersionBuild, 1);
  EXPECT_EQ(GFINALE, 1);
  EXPECT_EQ(ShowHelpPanel, 1);
  EXPECT_EQ(GameMode, 0);  // set to 1, then cleared by the game-state reset
  EXPECT_EQ(UnitTypes[60].Name.str(), "BattleCruiser") << "the unit types are built";
  VersionText = "changed";
  StartupInitialisation();
  EXPECT_EQ(VersionText.str(), "changed");
  VersionText = "Ver 1.44";
}

TEST(Startup, SixteenFormsInOrderTheMainMenuFirst) {
  StartupRun run;
  std::vector<std::string> names;
  for (Form* form : CreatedForms()) names.push_back(form->Name());
  const std::vector<std::string> want = {"F2_MENI", "F0_KARA",    "F6_KUPI", "Form1",   "Fservis",  "F04_SIDE",
                                         "F08_UVOD", "F85_KRAJ",  "F90_FLOTA", "F70_PORUKA", "F95_HQ", "F88_SKOR",
                                         "F130_TEKST", "FTUTOR",  "FSUBMIT", "F_JPG"};
  EXPECT_EQ(names, want);
  EXPECT_EQ(CreatedForms()[0], F2_MENI);
}

TEST(Startup, AScreenAt800x600ShowsTheStartupFormAndReachesTheMenu) {
  StartupRun run;
  EXPECT_EQ(run.Run(), 0);
  EXPECT_TRUE(run.menuReached);
  EXPECT_TRUE(run.messages.empty());
  EXPECT_TRUE(run.display.applied.empty());
  EXPECT_EQ(DisplayModeChanged, 0);
  EXPECT_EQ(SavedScreenColours, 1);
  EXPECT_EQ(StartupFormShown, 1);
  EXPECT_EQ(GraphicsLoaded, 1);
  EXPECT_EQ(F0_KARA->ScreenModeReady, 1);
  EXPECT_FALSE(F0_KARA->Enabled());
  EXPECT_EQ(F0_KARA->LBverzija->text().toStdString(), "Ver 1.44");
  EXPECT_FALSE(F0_KARA->lBLOAD->isHidden());
  EXPECT_FALSE(F0_KARA->ProgressBar1->isHidden());
  EXPECT_EQ(F0_KARA->ProgressBar1->Min, 1);
  EXPECT_EQ(F0_KARA->ProgressBar1->Max, 18);
  EXPECT_EQ(F0_KARA->ProgressBar1->Step, 1);
  EXPECT_EQ(F0_KARA->ProgressBar1->Position(), 18) << "stepped 17 times from 1 by the sheets";
  EXPECT_GE(run.clock.Now(), 2485) << "the 2.5 s pause";
  EXPECT_LT(run.clock.Now(), 3485) << "no 1 s pause without a switch";
  // The last paint of the start-up form: the sea, and the pictures with white left out.
  const QImage& shown = F0_KARA->canvas().Image();
  EXPECT_TRUE(Near(shown.pixel(300, 300), kSea));
  EXPECT_EQ(shown.pixel(596 + 25, 97 + 25), qRgb(255, 0, 0));
  EXPECT_TRUE(Near(shown.pixel(596 + 2, 97 + 2), kSea));
  EXPECT_EQ(shown.pixel(623 + 30, 227 + 10), qRgb(0, 0, 255));
  EXPECT_TRUE(Near(shown.pixel(623 + 2, 227 + 2), kSea));
  // After the start-up the timer finds the form closed and does nothing.
  F0_KARA->Timer1Timer();
  EXPECT_FALSE(F0_KARA->isVisible());
}

TEST(Startup, TheTimerFiringAgainDuringTheWorkDoesNothing) {
  // The timer fires again while the start-up form is still active, in the middle of its
  // work: the form is disabled by then, so the work runs once.
  struct ReenteringClock : FakeClock {
    int fired = 0;
    std::int64_t MonotonicMs() override {
      if (fired == 0 && Form::Active() == F0_KARA && !F0_KARA->Enabled()) {
        ++fired;
        F0_KARA->Timer1Timer();
      }
      return FakeClock::MonotonicMs();
    }
  };
  ReenteringClock clock;
  StartupRun run;
  InstallClock(&clock);
  EXPECT_EQ(run.Run(), 0);
  EXPECT_TRUE(run.menuReached);
  EXPECT_EQ(clock.fired, 1);
  EXPECT_LT(clock.Now(), 3485) << "one 2.5 s pause, not two";
}

TEST(Startup, ModeSwitchTakesTheLastMatchAndTheExitRestoresTheScreen) {
  struct Case {
    const char* name;
    DisplayMode screen;
    std::vector<DisplayMode> modes;
    i32 colours;
    std::vector<int> applied;  // the switch, then the restore
  };
  const Case cases[] = {
      {"1024x768 at 16 bits, two refresh rates", {1024, 768, 16},
       {{800, 600, 16}, {800, 600, 16}, {1024, 768, 16}, {800, 600, 32}}, 65536, {1, 2}},
      {"32 bits per pixel count as one colour", {1280, 1024, 32},
       {{800, 600, 32}, {800, 600, 24}, {1280, 1024, 32}}, 1, {0, 2}},
  };
  for (const Case& c : cases) {
    StartupRun run;
    run.display.current = c.screen;
    run.display.modes = c.modes;
    EXPECT_EQ(run.Run(), 0) << c.name;
    EXPECT_TRUE(run.menuReached) << c.name;
    EXPECT_TRUE(run.messages.empty()) << c.name;
    EXPECT_EQ(SavedScreenWidth, c.screen.Width) << c.name;
    EXPECT_EQ(SavedScreenHeight, c.screen.Height) << c.name;
    EXPECT_EQ(SavedScreenColours, c.colours) << c.name;
    EXPECT_EQ(DisplayModeChanged, 1) << c.name;
    EXPECT_EQ(run.display.applied, c.applied) << c.name;
    EXPECT_EQ(run.display.current.Width, c.screen.Width) << c.name << ": restored";
    EXPECT_GE(run.clock.Now(), 985 + 2485) << c.name << ": both pauses";
  }
}

TEST(Startup, NoMatchingModeShowsTheFiveLinesAndEnds) {
  StartupRun run;
  run.display.current = {1024, 768, 24};
  run.display.modes = {{1024, 768, 24}, {800, 600, 16}, {640, 480, 24}};
  EXPECT_EQ(run.Run(), 1) << "a game that could not start does not end as a success";
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0],
            " AUTOMATIC CHANGE FAILED!\rYOU MUST MANUALLY CHANGE\r    SCREEN RESOLUTION TO\r  800x600 WITH 256 COLORS\r"
            " AND START PROGRAM AGAIN");
  EXPECT_FALSE(run.menuReached);
  EXPECT_EQ(GraphicsLoaded, 0) << "the menu never went on";
  EXPECT_EQ(DisplayModeChanged, 0);
  EXPECT_TRUE(run.display.applied.empty());
  EXPECT_FALSE(F0_KARA->isVisible());
  EXPECT_FALSE(Form1->isVisible());
}

TEST(Startup, ADisplayWithoutModesShowsTheGameAsItIs) {
  StartupRun run;
  run.display.current = {1920, 1080, 24};
  run.display.hasModes = false;
  EXPECT_EQ(run.Run(), 0);
  EXPECT_TRUE(run.menuReached);
  EXPECT_TRUE(run.messages.empty());
  EXPECT_EQ(DisplayModeChanged, 0);
  EXPECT_EQ(F0_KARA->ScreenModeReady, 1);
  EXPECT_TRUE(run.display.applied.empty());
}

TEST(Startup, AMissingPictureNamesTheFileEndsAndRestoresTheScreen) {
  StartupRun run(false);
  run.display.current = {1024, 768, 24};
  run.display.modes = {{800, 600, 24}, {1024, 768, 24}};
  EXPECT_EQ(run.Run(), 1);
  EXPECT_EQ(run.fatalCode, 1);
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_NE(run.messages[0].find("sareni.JPG"), std::string::npos) << run.messages[0];
  EXPECT_NE(run.messages[0].find("missing"), std::string::npos) << run.messages[0];
  EXPECT_FALSE(run.menuReached);
  EXPECT_EQ(run.display.applied, (std::vector<int>{0, 1}));
  EXPECT_EQ(run.display.current.Width, 1024);
}

TEST(Startup, AMissingSpriteSheetNamesTheFileAndEnds) {
  StartupRun run;
  fs::remove(run.folder / "BMP" / "MR_OBJ2pc.BMP");
  EXPECT_EQ(run.Run(), 1);
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_NE(run.messages[0].find("MR_OBJ2pc.BMP"), std::string::npos) << run.messages[0];
  EXPECT_FALSE(run.menuReached);
}

TEST(Startup, StartedFromAnotherFolderItSaysWhereItLookedAndHowToStart) {
  const std::string saved = GameFolder;
  GameFolder = MAREVIA_GAME_DIR;
  EXPECT_EQ(GameFolderProblem(), "");
  const fs::path elsewhere = fs::temp_directory_path() / ("marevia-elsewhere-" + std::to_string(getpid()));
  fs::create_directories(elsewhere / "BAZE");
  GameFolder = elsewhere.string();
  const std::string problem = GameFolderProblem();
  EXPECT_NE(problem.find("looked for its game folder in\r" + elsewhere.string() + "\r"), std::string::npos) << problem;
  EXPECT_NE(problem.find("./run.sh"), std::string::npos) << problem;
  EXPECT_NE(problem.find("../bin/marevia"), std::string::npos) << problem;
  EXPECT_EQ(problem.find("sareni"), std::string::npos) << "not a missing picture";
  fs::create_directories(elsewhere / "bmp");  // names are found whatever their case
  EXPECT_EQ(GameFolderProblem(), "");
  fs::remove_all(elsewhere);
  GameFolder = saved;
}

TEST(Startup, FontScaleBetween97And120Dpi) {
  struct Case {
    int dpi;
    double scale;
  };
  for (const Case& c : {Case{72, 1.0}, Case{96, 1.0}, Case{97, 96.0 / 97}, Case{120, 0.8}, Case{144, 1.0}})
    EXPECT_DOUBLE_EQ(FontScaleFor(c.dpi), c.scale) << c.dpi;
}

namespace {

// A display whose every switch is reported through a pipe, so that the test sees the
// switches of a game process and of its display guard.
struct PipedDisplay : FakeDisplayModes {
  int fd = -1;
  bool ApplyMode(int index) override {
    FakeDisplayModes::ApplyMode(index);
    char c = static_cast<char>('0' + index);
    [[maybe_unused]] ssize_t n = write(fd, &c, 1);
    return true;
  }
};

enum class End { Killed, Terminated, Interrupted, AbortedByAnUncaughtError, ExitButton, NeverSwitched };

// A game process on a 1024x768 display that was switched to 800x600 and ends as `end`
// says; returns every switch made after the start-up's, by the game or its guard.
std::string SwitchesAfterTheEnd(End end) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t game = fork();
  if (game < 0) return "no fork";
  if (game == 0) {
    close(fds[0]);
    static PipedDisplay display;
    display.fd = fds[1];
    display.modes = {{800, 600, 24}, {1024, 768, 24}};
    InstallDisplayModes(&display);
    StartDisplayGuard();
    SetExitGuard(RestoreSavedDisplayMode);
    InstallTerminateHandler();
    if (end != End::NeverSwitched) {
      SavedScreenWidth = 1024;
      SavedScreenHeight = 768;
      SavedScreenColours = ColourCount(24);
      DisplayModeChanged = 1;
      ArmDisplayModeRestore();
    }
    switch (end) {
      case End::Killed: std::raise(SIGKILL); break;
      case End::Terminated: std::raise(SIGTERM); break;
      case End::Interrupted: std::raise(SIGINT); break;
      case End::AbortedByAnUncaughtError: std::terminate();
      case End::ExitButton: RestoreSavedDisplayMode(); break;
      case End::NeverSwitched: break;
    }
    _exit(0);
  }
  close(fds[1]);
  // The pipe ends once the game and its guard are both gone.
  std::string switches;
  char c;
  while (read(fds[0], &c, 1) == 1) switches += c;
  close(fds[0]);
  waitpid(game, nullptr, 0);
  return switches;
}

}  // namespace

TEST(Startup, TheSavedModeComesBackHoweverTheGameEnds) {
  struct Case {
    End end;
    const char* name;
    const char* switches;  // '1' is the 1024x768 mode
  };
  const Case cases[] = {
      {End::Killed, "killed outright: the guard restores", "1"},
      {End::Terminated, "terminated: the guard restores", "1"},
      {End::Interrupted, "Ctrl+C: the guard restores", "1"},
      {End::AbortedByAnUncaughtError, "an uncaught error: the game restores, the guard does not again", "1"},
      {End::ExitButton, "EXIT GAME: the game restores, the guard does not again", "1"},
      {End::NeverSwitched, "never switched: nobody switches", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SwitchesAfterTheEnd(c.end), c.switches) << c.name;
}

TEST(Startup, AfterTheSwitchTheFormIsPaintedAnewAtOnce) {
  // What the screen showed before the switch is gone with the old mode: the pictures, the
  // title lines and the labels are painted again before the loading starts.
  StartupRun run;
  run.display.current = {1024, 768, 24};
  run.display.modes = {{800, 600, 24}, {1024, 768, 24}};
  QImage form, screen;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!form.isNull() || F0_KARA->ScreenModeReady != 1 || !F0_KARA->Enabled()) return;
    form = F0_KARA->canvas().Image().copy();
    screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  });
  watch.start(1);
  EXPECT_EQ(run.Run(), 0);
  ASSERT_FALSE(form.isNull());
  EXPECT_TRUE(Near(form.pixel(300, 300), kSea)) << QColor(form.pixel(300, 300)).name().toStdString();
  // The thin yellow line under "E  D  I  T  I  O  N", whole, on the sea.
  for (int x = 26; x < 262; x += 5) EXPECT_EQ(screen.pixel(x, 520), qRgb(255, 255, 0)) << x;
  EXPECT_TRUE(Near(screen.pixel(100, 519), kSea));
  EXPECT_TRUE(Near(screen.pixel(100, 521), kSea));
}
