#pragma once
// A small open sea with units put straight onto it, a recording screen and a clock that
// never waits: the board of the reach and move tests.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/clock.h"
#include "rules/reach.h"
#include "rules/recording_screen.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/unittypes.h"
#include "state/units.h"
#include "placeunit.h"

class MoveBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    InitUnitTypes();
    BuildFirePatterns();
    ResetGameState();
    MapWidth = MapHeight = 40;
    GpM.Fill(0);
    AODSTREL.Fill(0);
    AGONIC.Fill(0);
    // The hand-over to the next unit, and with it the rest of the turn, stays out of the
    // tests of one move unless a test lets it in.
    screen.GameScreenActive = false;
    GFINALE = 1;
    GameMode = 1;
    InstallScreen(&screen);
    InstallClock(&clock);
  }
  void TearDown() override {
    InstallScreen(nullptr);
    InstallClock(nullptr);
  }

  // Puts a unit of `type` in play on (x, y); a two-cell ship gets its stern behind it.
  u16 Place(u16 id, u8 type, u8 x, u8 y, u8 heading = 0, u8 visible = 1) {
    return PlaceUnitInPlay(id, type, x, y, heading, visible);
  }

  void Land(i32 x1, i32 y1, i32 x2, i32 y2) {
    for (i32 x = x1; x <= x2; ++x)
      for (i32 y = y1; y <= y2; ++y) GM(x, y) = PlainLand;
  }

  i32 ReachCount() const {
    i32 n = 0;
    for (i32 dx = -MaxReach; dx <= MaxReach; ++dx)
      for (i32 dy = -MaxReach; dy <= MaxReach; ++dy) n += Reached(dx, dy);
    return n;
  }
  static bool Reached(i32 dx, i32 dy) { return ReachGrid(dx, dy) == 1; }

  static bool Highlighted(i32 x, i32 y) {
    DecodeCell(x, y);
    return CellInfo.Highlight != 0;
  }
  static i32 HighlightCount() {
    i32 n = 0;
    for (i32 x = 1; x <= MapWidth; ++x)
      for (i32 y = 1; y <= MapHeight; ++y) n += Highlighted(x, y);
    return n;
  }

  RecordingScreen screen;
  FakeClock clock;
};
