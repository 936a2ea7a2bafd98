/*
 * Checks that a display mode is picked by its size and by a colour count worked out from its bits
 * per pixel, and that a failed choice is reported. Most tests put a fake display in place for one
 * scope, call SetDisplayMode and read back the mode indexes the fake was asked to apply. The last
 * test uses the display the offscreen platform itself provides.
 */
#include <gtest/gtest.h>

#include "app.h"
#include "platform/displaymode.h"

namespace {

// The destructor body runs before the members are destroyed, so the fake is uninstalled while it
// still exists.
struct Installed {
  FakeDisplayModes fake;
  Installed() { InstallDisplayModes(&fake); }
  ~Installed() { InstallDisplayModes(nullptr); }
};

}  // namespace

TEST(DisplayMode, ColourCountIsOneShlBitsMod32) {
  EXPECT_EQ(ColourCount(8), 256);
  EXPECT_EQ(ColourCount(16), 65536);
  EXPECT_EQ(ColourCount(24), 16777216);
  // A shift by 32 mod 32 is a shift by 0, so 32 bits give 1, just as 0 bits do.
  EXPECT_EQ(ColourCount(32), 1);
  EXPECT_EQ(ColourCount(0), 1);
}

TEST(DisplayMode, TheLastMatchingModeIsTaken) {
  struct Case {
    const char* name;
    std::vector<DisplayMode> modes;
    i32 colours;
    bool ok;
    int applied;  // -1: none
  };
  // In the first case indexes 1 and 3 both fit 800 x 600 with 65536 colours, and 3 must win.
  const Case cases[] = {
      {"two refresh rates of 800x600x16",
       {{640, 480, 16}, {800, 600, 16}, {1024, 768, 16}, {800, 600, 16}, {800, 600, 8}},
       65536, true, 3},
      {"32-bit modes count as one colour",
       {{800, 600, 32}, {800, 600, 24}, {800, 600, 32}, {1024, 768, 32}},
       1, true, 2},
      {"24-bit screens do not take 32-bit modes", {{800, 600, 32}, {800, 600, 24}}, 16777216, true, 1},
      {"no mode of that size", {{1024, 768, 16}, {800, 480, 16}, {600, 800, 16}}, 65536, false, -1},
      {"no mode of that colour count", {{800, 600, 8}}, 65536, false, -1},
      {"an empty list", {}, 1, false, -1},
  };
  for (const Case& c : cases) {
    Installed display;
    display.fake.modes = c.modes;
    EXPECT_EQ(SetDisplayMode(800, 600, c.colours), c.ok) << c.name;
    if (c.applied < 0) {
      EXPECT_TRUE(display.fake.applied.empty()) << c.name;
    } else {
      EXPECT_EQ(display.fake.applied, std::vector<int>{c.applied}) << c.name;
    }
  }
}

TEST(DisplayMode, ARefusedSwitchOrADisplayWithoutModesFails) {
  Installed display;
  display.fake.modes = {{800, 600, 24}};
  display.fake.refuse = true;
  EXPECT_FALSE(SetDisplayMode(800, 600, 16777216));
  // The fake notes index 0 although it refuses, which proves the switch was tried.
  EXPECT_EQ(display.fake.applied, std::vector<int>{0});
  display.fake.refuse = false;
  display.fake.applied.clear();
  display.fake.hasModes = false;
  EXPECT_FALSE(SetDisplayMode(800, 600, 16777216));
  EXPECT_TRUE(display.fake.applied.empty());
}

TEST(DisplayMode, TheOffscreenPlatformHasNoModes) {
  TestApp();
  EXPECT_FALSE(DisplayModes().HasModes());
  EXPECT_FALSE(SetDisplayMode(800, 600, 1));
  DisplayMode now = DisplayModes().Current();
  EXPECT_GT(now.Width, 0);
  EXPECT_GT(now.Height, 0);
}
