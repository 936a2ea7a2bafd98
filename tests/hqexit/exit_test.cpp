// Leaving the program ends its loop for good, so this runs in a test program of its own.
#include "../hq/fixture.h"
#include "frontend/startup.h"
#include "frontend/u00_meni.h"
#include "platform/displaymode.h"

using HqExit = InMission;

// EXIT TO WINDOWS as the program runs it: the display mode that the start-up switched away
// from comes back, and the program's loop ends.
TEST_F(HqExit, ExitToWindowsRestoresTheDisplayModeAndEndsTheProgram) {
  FakeDisplayModes display;
  display.current = {800, 600, 32};
  display.modes = {{1280, 1024, 32}, {800, 600, 32}};
  InstallDisplayModes(&display);
  SavedScreenWidth = 1280;
  SavedScreenHeight = 1024;
  SavedScreenColours = ColourCount(32);
  DisplayModeChanged = 1;
  ArmDisplayModeRestore();
  StartupFormShown = 1;
  GraphicsLoaded = 1;
  InstallYesNoHook([](const std::string&) { return true; });
  QTimer player, limit;
  bool clicked = false;
  QObject::connect(&player, &QTimer::timeout, [&] {
    if (clicked || Form::Active() != F2_MENI) return;
    clicked = true;
    Form1->Show();
    WhileModal(*F95_HQ, [] { Click(F95_HQ->btWIN); });
  });
  QObject::connect(&limit, &QTimer::timeout, [] { TerminateApplication(99); });
  player.start(10);
  limit.setSingleShot(true);
  limit.start(10000);
  EXPECT_EQ(RunApplication(*F2_MENI), 0);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(display.applied, std::vector<int>{0});
  EXPECT_EQ(display.current.Width, 1280);
  EXPECT_EQ(GameOver, 1);
  InstallDisplayModes(nullptr);
}
