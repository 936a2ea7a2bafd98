#include <gtest/gtest.h>

#include "rules/overlays.h"
#include "rules/recording_screen.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/unittypes.h"

namespace {

class Overlays : public ::testing::Test {
 protected:
  void SetUp() override {
    InitUnitTypes();
    ResetGameState();
    MapWidth = MapHeight = 96;
    InstallScreen(&screen);
  }
  void TearDown() override { InstallScreen(nullptr); }

  // A two-cell ship's bow; the stern's record is not needed for the overlays.
  void PlaceShip(u16 id, u8 x, u8 y, u8 heading, u8 set, u8 visible) {
    UnitRecord& u = OBJ[id];
    u.TIP = 63;
    u.X = x;
    u.Y = y;
    u.Heading = heading;
    u.OverlaySet = set;
    u.VID = visible;
    GM(x, y) = id;
  }

  RecordingScreen screen;
};

}  // namespace

// The two cells of each diagonal heading, the part written and the cells redrawn.
TEST_F(Overlays, AddMarksTheCornersBesideTheHull) {
  struct Case {
    u8 heading;
    i32 x1, y1, corner1, x2, y2, corner2;
  };
  const Case cases[] = {
      {1, 29, 30, 2, 30, 29, 4},
      {3, 30, 29, 3, 31, 30, 1},
      {5, 30, 31, 2, 31, 30, 4},
      {7, 29, 30, 3, 30, 31, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.heading));
    ResetGameState();
    screen.Calls.clear();
    PlaceShip(60001, 30, 30, c.heading, 2, 1);
    UpdateDiagonalOverlay(60001, AddOverlay);
    EXPECT_EQ(GpM(c.x1, c.y1), (20 + c.corner1 + 4) * 100);  // set 2, visible: corner + 4
    EXPECT_EQ(GpM(c.x2, c.y2), (20 + c.corner2 + 4) * 100);
    EXPECT_EQ(GM(c.x1, c.y1), 1);  // open sea with one part counted
    EXPECT_EQ(GM(c.x2, c.y2), 1);
    const std::vector<ScreenCall> redraws = screen.CallsOf(ScreenCallKind::RedrawCell);
    ASSERT_EQ(redraws.size(), 2u);
    EXPECT_EQ(redraws[0].A, c.x1);
    EXPECT_EQ(redraws[0].B, c.y1);
    EXPECT_EQ(redraws[1].A, c.x2);
    EXPECT_EQ(redraws[1].B, c.y2);
  }
  // A hidden computer ship: set + 5, corner without the + 4.
  ResetGameState();
  PlaceShip(60201, 30, 30, 1, 1, 0);
  UpdateDiagonalOverlay(60201, AddOverlay);
  EXPECT_EQ(GpM(29, 30), 62 * 100);
  DecodeOverlay(29, 30);
  EXPECT_EQ(OverlayInfo[1].IsComputer, 1);
  EXPECT_EQ(OverlayInfo[1].Hidden, 1);
  EXPECT_EQ(OverlayInfo[1].PictureSet, 1);
  // Headings that are not diagonal change nothing.
  ResetGameState();
  PlaceShip(60002, 30, 30, 2, 1, 1);
  UpdateDiagonalOverlay(60002, AddOverlay);
  EXPECT_EQ(GpM(29, 30) + GpM(30, 29) + GpM(31, 30) + GpM(30, 31), 0);
}

// Adding and removing again leaves GpM and the cells' codes as they were: on terrain with
// search marks and under a unit standing in the cell, with a second ship's part present.
TEST_F(Overlays, AddThenRemoveRestores) {
  GM(29, 30) = 4161;  // sector line, highlighted, searched; one part already counted
  GpM(29, 30) = 71;   // that part, in slot 2: a computer ship's corner 3
  OBJ[60005].X = 30;  // a unit standing on (30, 29), covering a searched tile
  OBJ[60005].Y = 29;
  OBJ[60005].POZADINA = 510;
  GM(30, 29) = 60005;
  PlaceShip(60001, 30, 30, 1, 2, 1);
  UpdateDiagonalOverlay(60001, AddOverlay);
  EXPECT_EQ(GpM(29, 30), 26 * 100 + 71);
  EXPECT_EQ(GM(29, 30), 4162);
  EXPECT_EQ(OBJ[60005].POZADINA, 511);
  EXPECT_EQ(GM(30, 29), 60005);
  UpdateDiagonalOverlay(60001, RemoveOverlay);
  EXPECT_EQ(GpM(29, 30), 71);
  EXPECT_EQ(GM(29, 30), 4161);
  EXPECT_EQ(GpM(30, 29), 0);
  EXPECT_EQ(OBJ[60005].POZADINA, 510);
}

TEST_F(Overlays, ReplacingAndRemovingKeepTheCountTrue) {
  // The same corner again (a ship turning visible) replaces its part: the count stays.
  PlaceShip(60001, 30, 30, 1, 2, 0);
  UpdateDiagonalOverlay(60001, AddOverlay);
  EXPECT_EQ(GpM(29, 30), 22 * 100);
  OBJ[60001].VID = 1;
  UpdateDiagonalOverlay(60001, AddOverlay);
  EXPECT_EQ(GpM(29, 30), 26 * 100);
  EXPECT_EQ(GM(29, 30), 1);
  // Removing twice: the second removal finds nothing to clear and the count stays at 0,
  // instead of reaching into the search-state digit.
  GM(29, 30) = 4101;
  UpdateDiagonalOverlay(60001, RemoveOverlay);
  EXPECT_EQ(GM(29, 30), 4100);
  UpdateDiagonalOverlay(60001, RemoveOverlay);
  EXPECT_EQ(GM(29, 30), 4100);
  EXPECT_EQ(GpM(29, 30), 0);
  // A third ship at a cell holding two parts at other corners overwrites slot 2; the count
  // stays the number of parts, 2.
  GpM(29, 30) = 1114;  // corners 1 and 4
  GM(29, 30) = 2;
  UpdateDiagonalOverlay(60001, AddOverlay);
  EXPECT_EQ(GpM(29, 30), 1126);
  EXPECT_EQ(GM(29, 30), 2);
}

TEST_F(Overlays, CellsOffTheMapAreLeftAlone) {
  PlaceShip(60001, 1, 1, 1, 2, 1);  // (0, 1) and (1, 0) lie off the map
  UpdateDiagonalOverlay(60001, AddOverlay);
  EXPECT_TRUE(screen.Calls.empty());
}

TEST(RecordingScreenTest, PlaysScriptedFireClicksUntilTheWaitEnds) {
  RecordingScreen screen;
  InstallScreen(&screen);
  std::vector<std::pair<i32, i32>> fired;
  screen.FireOrder = [&](i32 x, i32 y) {
    fired.push_back({x, y});
    if (fired.size() == 2) GameMode = 1;  // out of shots
  };
  screen.ScriptedFireClicks = {{3, 4}, {5, 6}, {7, 8}};
  GameMode = 2;
  TheScreen().WaitForFireTarget();
  EXPECT_EQ(fired, (std::vector<std::pair<i32, i32>>{{3, 4}, {5, 6}}));
  EXPECT_EQ(screen.ScriptedFireClicks.size(), 1u);
  GameMode = 2;
  screen.ScriptedFireClicks.clear();
  TheScreen().WaitForFireTarget();  // no clicks left: the wait ends, never hangs
  EXPECT_EQ(GameMode, 1);
  TheScreen().InsertReportLine("New contact: DE");
  TheScreen().Pause(500);
  EXPECT_EQ(screen.ReportLines(), std::vector<std::string>{"New contact: DE"});
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::Pause).at(0).A, 500);
  InstallScreen(nullptr);
  GameMode = 2;
  TheScreen().WaitForFireTarget();  // the quiet screen ends the wait too
  EXPECT_EQ(GameMode, 1);
}
