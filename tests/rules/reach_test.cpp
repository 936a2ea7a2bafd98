#include "rules/reach.h"

#include "rules/overlays.h"

#include "moveboard.h"

namespace {

using Reach = MoveBoard;

constexpr u16 Player = 60001;
constexpr u16 Enemy = 60201;

TEST_F(Reach, OpenSeaCoversTheSpeedSquareButTheUnitsOwnCell) {
  Place(Player, 43, 20, 20);  // Destroyer, Speed 3
  ComputeMoveRange(Player, ReachMode);
  EXPECT_EQ(ReachCount(), 48);
  EXPECT_FALSE(Reached(0, 0));
  EXPECT_TRUE(Reached(3, -3));
  EXPECT_FALSE(Reached(4, 0));

  ShowMoveRange(Player, true);
  EXPECT_EQ(HighlightCount(), 48);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::RedrawCell).size(), 48u);
  EXPECT_EQ(ReachCount(), 0) << "the highlight leaves the reach empty";
}

TEST_F(Reach, PortArtilleryReachesNothing) {
  Place(Player, 103, 20, 20);
  ShowMoveRange(Player, true);
  EXPECT_EQ(HighlightCount(), 0);
  ComputeMoveRange(Player, ReachMode);
  EXPECT_EQ(ReachCount(), 0);
}

TEST_F(Reach, LandStopsShipsButNotAircraft) {
  Land(21, 1, 40, 40);  // everything east of column 20
  Place(Player, 43, 20, 20);
  ComputeMoveRange(Player, ReachMode);
  EXPECT_EQ(ReachCount(), 7 * 4 - 1);  // columns 17..20 only
  EXPECT_FALSE(Reached(1, 0));

  Place(60002, 80, 20, 25);  // Figher, Speed 5, in the sea beside the coast
  ComputeMoveRange(60002, ReachMode);
  EXPECT_TRUE(Reached(5, 0));
  EXPECT_TRUE(Reached(1, 0));
}

// A hidden computer ship: the highlight runs over and beyond it, the real reach does not.
TEST_F(Reach, HiddenEnemyIsFreeToTheEyeAndAWallToTheMove) {
  // A one-cell-wide channel running east: land on both sides, the enemy in the channel.
  Land(1, 1, 40, 19);
  Land(1, 21, 40, 40);
  Place(Player, 43, 20, 20);
  Place(Enemy, 43, 22, 20, 0, 0);
  ShowMoveRange(Player, true);
  EXPECT_TRUE(Highlighted(22, 20));
  EXPECT_TRUE(Highlighted(23, 20));
  EXPECT_EQ(GM(22, 20), Enemy) << "the highlight lives in the hidden unit's POZADINA";
  EXPECT_EQ(OBJ[Enemy].POZADINA, 50);

  ComputeMoveRange(Player, ReachMode);
  EXPECT_TRUE(Reached(1, 0));
  EXPECT_FALSE(Reached(2, 0));
  EXPECT_FALSE(Reached(3, 0));

  OBJ[Enemy].VID = 1;  // once seen it stops the highlight too
  HideMoveRange(Player);
  ShowMoveRange(Player, true);
  EXPECT_FALSE(Highlighted(22, 20));
  EXPECT_FALSE(Highlighted(23, 20));
}

// A computer battleship lying diagonally (heading 1: bow (11, 10), stern (10, 9)) beside a
// player unit of Speed 1 at (10, 10): the step north-east into (11, 9) crosses its hull.
// Seen, it blocks both searches; hidden, it blocks only the real reach.
TEST_F(Reach, DiagonalShipBlocksTheStepAcrossItsCorner) {
  for (const u8 seen : {1, 0}) {
    SCOPED_TRACE(int(seen));
    SetUp();
    Place(Player, 43, 10, 10);
    OBJ[Player].Speed = 1;
    Place(Enemy, 63, 11, 10, 1, seen);
    OBJ[Enemy].OverlaySet = UnitTypes[63].OverlaySet;
    UpdateDiagonalOverlay(Enemy, AddOverlay);
    ASSERT_EQ(GM(10, 9), Enemy + 100);

    ComputeMoveRange(Player, ReachMode);
    EXPECT_EQ(ReachCount(), 5);
    EXPECT_FALSE(Reached(1, -1));

    ShowMoveRange(Player, true);
    EXPECT_EQ(Highlighted(11, 9), seen == 0);
    EXPECT_EQ(HighlightCount(), seen ? 5 : 8);
  }
}

// The overlay comes off as it went on: search states and overlay counts stay, and cells
// under hidden computer units get their covered code back.
TEST_F(Reach, HidingRestoresEveryCode) {
  Place(Player, 43, 20, 20);
  Place(Enemy, 43, 21, 21, 0, 0);
  GM(19, 19) = 12;     // searched by a surface sweep, two overlay parts
  GM(22, 20) = 4121;   // a sector line, searched twice, one part
  OBJ[Enemy].POZADINA = 31;
  GM(18, 18) = 4100;
  const auto before = GM;
  const u16 covered = OBJ[Enemy].POZADINA;
  ShowMoveRange(Player, true);
  EXPECT_EQ(GM(19, 19), 62);
  EXPECT_EQ(OBJ[Enemy].POZADINA, 81);
  screen.Calls.clear();
  ShowMoveRange(Player, false);
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 y = 1; y <= MapHeight; ++y) EXPECT_EQ(GM(x, y), before(x, y)) << x << "," << y;
  EXPECT_EQ(OBJ[Enemy].POZADINA, covered);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::RedrawCell).size(), 48u);
}

// A two-cell ship's range never runs through its own stern.
TEST_F(Reach, OwnSternIsAWall) {
  Land(1, 1, 40, 19);
  Land(1, 21, 40, 40);
  Place(Player, 63, 20, 20, 4);  // heading west: the stern east of the bow
  ASSERT_EQ(GM(21, 20), Player + 100);
  ComputeMoveRange(Player, ReachMode);
  EXPECT_EQ(ReachCount(), 3);
  EXPECT_TRUE(Reached(-3, 0));
  EXPECT_FALSE(Reached(2, 0));
}

// A Speed beyond what the search window holds (a damaged saved game) moves as far as the
// window, and nothing reads past it.
TEST_F(Reach, SpeedBeyondTheWindowStopsAtItsEdge) {
  Place(Player, 43, 20, 20);
  OBJ[Player].Speed = 30;
  ComputeMoveRange(Player, ReachMode);
  EXPECT_EQ(ReachCount(), 21 * 21 - 1);
  ShowMoveRange(Player, true);
  ShowMoveRange(Player, false);
  EXPECT_EQ(HighlightCount(), 0);
}

}  // namespace
