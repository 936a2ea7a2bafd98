#include "rules/moves.h"

#include <utility>
#include <vector>

#include "moveboard.h"
#include "rules/overlays.h"
#include "state/aistate.h"

namespace {

constexpr u16 Player = 60001;
constexpr u16 Enemy = 60201;

class Moves : public MoveBoard {
 protected:
  void Order(u16 id, u8 x, u8 y) {
    OBJ[id].X2 = x;
    OBJ[id].Y2 = y;
    MoveUnit(id);
  }
  std::vector<i32> Pauses() const {
    std::vector<i32> out;
    for (const ScreenCall& call : screen.CallsOf(ScreenCallKind::Pause)) out.push_back(call.A);
    return out;
  }
  static std::pair<i32, i32> At(u16 id) { return {OBJ[id].X, OBJ[id].Y}; }
  // A code without the search state that the mover's sweep leaves on the cells around it.
  static MapCell Unsearched(MapCell v) { return static_cast<MapCell>(v - (v % 100) / 10 * 10); }
};

// Within a level all straight steps come before the diagonal ones, so the last step into
// a cell is straight where it can be; ties go to the parent found first.
TEST_F(Moves, PathsPreferStraightLastSteps) {
  struct Case {
    i32 dx, dy;
    std::vector<PathStep> steps;
  };
  const Case cases[] = {
      {1, -2, {{21, 19, 7}, {21, 18, 6}}},
      {0, -2, {{20, 19, 6}, {20, 18, 6}}},
      {2, 2, {{21, 21, 1}, {22, 22, 1}}},
      {-3, 1, {{19, 21, 3}, {18, 21, 4}, {17, 21, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    Place(Player, 43, 20, 20);
    ComputeMoveRange(Player, ReachMode);
    MovePath path("MovePath");
    BuildPath(20, 20, 20 + c.dx, 20 + c.dy, 3, path);
    ASSERT_EQ(PathLength(path), static_cast<i32>(c.steps.size()));
    EXPECT_EQ(path[0].x, 20);
    EXPECT_EQ(path[0].heading, c.steps[0].heading);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      EXPECT_EQ(path[i + 1].x, c.steps[i].x) << i;
      EXPECT_EQ(path[i + 1].y, c.steps[i].y) << i;
      EXPECT_EQ(path[i + 1].heading, c.steps[i].heading) << i;
    }
    PutUnitOnCell(Player, 1, 1, 0);
  }
}

TEST_F(Moves, UnreachableTargetGivesAnEmptyPath) {
  Place(Player, 43, 20, 20);
  ComputeMoveRange(Player, ReachMode);
  MovePath path("MovePath");
  BuildPath(20, 20, 24, 20, 3, path);
  EXPECT_EQ(PathLength(path), 0);
  EXPECT_EQ(path[0].x, 20);
  EXPECT_EQ(path[0].heading, 0);
}

// 10 columns east and 2 rows south of a Speed 3 unit: the point becomes the square's
// east edge, half the rows down.
TEST_F(Moves, TargetBeyondTheSpeedSquareIsBroughtToItsEdge) {
  Place(Player, 43, 20, 20);
  Order(Player, 30, 22);
  EXPECT_EQ(At(Player), std::make_pair(23, 21));
  EXPECT_EQ(OBJ[Player].X2, 0);
  EXPECT_EQ(OBJ[Player].Y2, 0);
  EXPECT_EQ(GM(20, 20), 0);
  EXPECT_EQ(GM(23, 21), Player);
  EXPECT_EQ(OBJ[Player].Acted, 1);
}

TEST_F(Moves, TargetRowsDominateWhenFarther) {
  Place(Player, 43, 20, 20);
  OBJ[Player].X2 = 15;
  OBJ[Player].Y2 = 2;
  ClampMoveTarget(Player);
  EXPECT_EQ(OBJ[Player].X2, 18);  // 20 + (-5 / 2) truncated toward zero
  EXPECT_EQ(OBJ[Player].Y2, 17);
}

// The highlight shows a hidden computer ship's cell as free; the order ends next to it.
TEST_F(Moves, OrderOntoAHiddenEnemyEndsBesideIt) {
  Place(Player, 43, 20, 20);
  Place(Enemy, 43, 22, 20, 0, 0);
  Order(Player, 22, 20);
  EXPECT_EQ(GM(22, 20), Enemy);
  EXPECT_NE(At(Player), std::make_pair(22, 20));
  EXPECT_EQ(std::abs(OBJ[Player].X - 22) <= 1 && std::abs(OBJ[Player].Y - 20) <= 1, true);
}

TEST_F(Moves, ShipOrderedOntoLandStopsAtTheSea) {
  Land(23, 1, 40, 40);
  Place(Player, 43, 20, 20);
  Order(Player, 25, 20);
  // The point (23, 20) is land; the scan of the first ring, columns outer and rows inner
  // from the top-left, meets sea at (22, 19) first.
  EXPECT_EQ(At(Player), std::make_pair(22, 19));

  // Nothing reachable at all: the order has no movement.
  SetUp();
  Land(1, 1, 40, 40);
  GM(20, 20) = 0;
  Place(Player, 43, 20, 20);
  Order(Player, 22, 20);
  EXPECT_EQ(At(Player), std::make_pair(20, 20));
  EXPECT_EQ(OBJ[Player].X2, 0);
  EXPECT_EQ(OBJ[Player].Acted, 1);
}

// The stern steps into the cell the bow has just left and takes the bow's new heading.
TEST_F(Moves, TwoCellShipSternFollowsTheBow) {
  GM(19, 20) = 1700;  // terrain codes the ship covers and gives back
  GM(20, 20) = 1800;
  Place(Player, 63, 20, 20, 0);  // battleship, Speed 3, heading east, stern at (19, 20)
  ASSERT_EQ(OBJ[Player + 100].X, 19);
  Order(Player, 20, 17);
  const UnitRecord& bow = OBJ[Player];
  const UnitRecord& stern = OBJ[Player + 100];
  EXPECT_EQ(At(Player), std::make_pair(20, 17));
  EXPECT_EQ(At(Player + 100), std::make_pair(20, 18));
  EXPECT_EQ(bow.Heading, 6);
  EXPECT_EQ(stern.Heading, 6);
  EXPECT_EQ(GM(20, 17), Player);
  EXPECT_EQ(GM(20, 18), Player + 100);
  EXPECT_EQ(Unsearched(GM(20, 20)), 1800);
  EXPECT_EQ(Unsearched(GM(19, 20)), 1700);
  EXPECT_EQ(Unsearched(GM(20, 19)), 0);
  EXPECT_EQ(Unsearched(bow.POZADINA), 0);
  EXPECT_EQ(Unsearched(stern.POZADINA), 0);
}

// Moving diagonally lays the corner overlays at each new place and lifts them behind.
TEST_F(Moves, DiagonalShipCarriesItsOverlays) {
  Place(Player, 63, 20, 20, 1);
  OBJ[Player].OverlaySet = UnitTypes[63].OverlaySet;
  UpdateDiagonalOverlay(Player, AddOverlay);
  Order(Player, 22, 22);
  EXPECT_EQ(At(Player), std::make_pair(22, 22));
  EXPECT_EQ(At(Player + 100), std::make_pair(21, 21));
  i32 parts = 0;
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 y = 1; y <= MapHeight; ++y) parts += GpM(x, y) != 0;
  EXPECT_EQ(parts, 2);
  EXPECT_NE(GpM(21, 22), 0);
  EXPECT_NE(GpM(22, 21), 0);
  EXPECT_EQ(GM(19, 20), 0) << "no overlay count left behind";
}

// A diagonal ship across the way: the path goes around, never across its corner.
TEST_F(Moves, PathNeverCrossesADiagonalShip) {
  Place(Enemy, 63, 11, 10, 1, 0);  // bow (11, 10), stern (10, 9): across (10,10)-(11,9)
  OBJ[Enemy].OverlaySet = UnitTypes[63].OverlaySet;
  UpdateDiagonalOverlay(Enemy, AddOverlay);
  Place(Player, 43, 10, 10);
  Order(Player, 11, 9);
  EXPECT_EQ(At(Player), std::make_pair(11, 9));
  // The steps are the mini-map updates from a cell left (the sweep's new contact paints
  // the enemy ship's cells only).
  std::vector<ScreenCall> steps;
  for (const ScreenCall& call : screen.CallsOf(ScreenCallKind::UpdateMinimapCell))
    if (call.A != 0) steps.push_back(call);
  bool crossed = false;
  for (const ScreenCall& call : steps) crossed |= call.A == 10 && call.B == 10 && call.C == 11 && call.D == 9;
  EXPECT_FALSE(crossed);
  EXPECT_EQ(steps.size(), 3u) << "three steps around";
}

TEST_F(Moves, ComputerShipsKeepACellBetweenThem) {
  Place(Enemy, 43, 20, 20);
  Place(Enemy + 1, 43, 24, 20);
  OBJ[Enemy].STANJE = AiStateReplan;
  Order(Enemy, 23, 20);
  EXPECT_GE(std::max(std::abs(OBJ[Enemy].X - 24), std::abs(OBJ[Enemy].Y - 20)), 2);

  // A Frigate, a Corvette and a ship heading for its port may close up.
  for (const auto& [type, state] : {std::pair<u8, u8>{30, 11}, {20, 11}, {43, AiStateToPort}}) {
    SCOPED_TRACE(int(type));
    SetUp();
    Place(Enemy, type, 21, 20);
    Place(Enemy + 1, 43, 24, 20);
    OBJ[Enemy].STANJE = state;
    Order(Enemy, 23, 20);
    EXPECT_EQ(At(Enemy), std::make_pair(23, 20));
  }
  EXPECT_TRUE(PassesSpacingRule(Player, 23, 20));
}

TEST_F(Moves, StandHoldAndPortArtilleryDoNotMove) {
  Place(Player, 43, 20, 20);
  ShowMoveRange(Player, true);
  Order(Player, 20, 20);
  EXPECT_EQ(HighlightCount(), 0) << "STAND hides the range";
  EXPECT_EQ(At(Player), std::make_pair(20, 20));
  EXPECT_EQ(OBJ[Player].Acted, 1);
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::PlaySound).empty());

  Place(Enemy, 43, 30, 30);
  OBJ[Enemy].STANJE = AiStateHold;
  Order(Enemy, 32, 30);
  EXPECT_EQ(At(Enemy), std::make_pair(30, 30));
  EXPECT_EQ(OBJ[Enemy].X2, 0);

  Place(Enemy + 1, 103, 10, 10);
  Order(Enemy + 1, 11, 10);
  EXPECT_EQ(At(Enemy + 1), std::make_pair(10, 10));
}

TEST_F(Moves, MoveTellsTheScreen) {
  Place(Player, 43, 20, 20);
  GMARKobj = Player;
  Order(Player, 23, 20);
  ASSERT_FALSE(screen.Calls.empty());
  EXPECT_EQ(screen.Calls[0], (ScreenCall{ScreenCallKind::EnableRepairButton, 0}));
  EXPECT_EQ(screen.Calls[1], (ScreenCall{ScreenCallKind::DrawShipStatusStrip}));
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::PlaySound), (std::vector<ScreenCall>{{ScreenCallKind::PlaySound, 43}}));
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::DrawUnitInfo), (std::vector<ScreenCall>{{ScreenCallKind::DrawUnitInfo, Player, 1}}));
  EXPECT_EQ(Pauses(), (std::vector<i32>{18, 18, 200}));
  EXPECT_EQ(ShowRangeCircle, 0);
  // The sweep draws the circle; after the pause the move takes it off again.
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::ToggleRangeCircle).size(), 2u);
}

TEST_F(Moves, OnlyPlayerShipsArePaced) {
  Place(Player, 80, 20, 20);
  Order(Player, 23, 20);
  EXPECT_EQ(Pauses(), (std::vector<i32>{200})) << "a player aircraft";
  EXPECT_EQ(OBJ[Player].X3, 20) << "its home cell is where it started";
  EXPECT_EQ(OBJ[Player].Y3, 20);

  screen.Calls.clear();
  Place(Enemy, 43, 30, 30);
  HoveredEnemy = Enemy;
  Order(Enemy, 33, 30);
  EXPECT_EQ(At(Enemy), std::make_pair(33, 30));
  EXPECT_TRUE(Pauses().empty());
  EXPECT_EQ(HoveredEnemy, 0);
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::DrawShipStatusStrip).empty());

  screen.Calls.clear();
  GFINALE = 0;
  Place(Player + 1, 43, 10, 10);
  Order(Player + 1, 13, 10);
  EXPECT_EQ(Pauses(), (std::vector<i32>{200})) << "the developer build does not pace";
}

TEST_F(Moves, TransportsAndAuxiliariesDoNotSweep) {
  for (const u8 type : {3, 93}) {
    SetUp();
    Place(Player, type, 20, 20);
    Order(Player, 21, 20);
    EXPECT_TRUE(screen.CallsOf(ScreenCallKind::ToggleRangeCircle).empty()) << int(type);
  }
}

// A computer aircraft never changes cell; seen, it vanishes for its strike and shows
// again after; its order stays.
TEST_F(Moves, ComputerAircraftStrikesFromWhereItIs) {
  Place(Enemy, 86, 20, 20);
  OBJ[Enemy].X3 = 22;
  OBJ[Enemy].Y3 = 21;
  OBJ[Enemy].X2 = 22;
  OBJ[Enemy].Y2 = 21;
  MoveUnit(Enemy);
  EXPECT_EQ(At(Enemy), std::make_pair(20, 20));
  EXPECT_EQ(OBJ[Enemy].VID, 1);
  EXPECT_EQ(OBJ[Enemy].X2, 22);
  EXPECT_EQ(OBJ[Enemy].Acted, 1);
  EXPECT_EQ(Pauses(), (std::vector<i32>{200, 900}));
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::RedrawCell).size(), 2u);

  screen.Calls.clear();
  OBJ[Enemy].VID = 0;
  MoveUnit(Enemy);
  EXPECT_TRUE(Pauses().empty());
  EXPECT_EQ(OBJ[Enemy].VID, 0);
}

// A ship that a returned plane stands on moves away from under it: the plane stays on
// the map and covers what the ship had covered.
TEST_F(Moves, ShipSlipsOutFromUnderAPlane) {
  GM(20, 20) = 1800;
  Place(Player, 43, 20, 20);
  Place(Player + 1, 80, 20, 20);  // the plane on top
  ASSERT_EQ(OBJ[Player + 1].POZADINA, Player);
  Order(Player, 23, 20);
  EXPECT_EQ(At(Player), std::make_pair(23, 20));
  EXPECT_EQ(GM(20, 20), Player + 1);
  EXPECT_EQ(OBJ[Player + 1].POZADINA, 1800);
  OBJ[Player + 1].X2 = 20;
  OBJ[Player + 1].Y2 = 17;
  MoveUnit(Player + 1);
  EXPECT_EQ(GM(20, 20), 1800) << "no ghost of the ship is left";
}

// The mini-map paints the unit from the map word: it must be told after the map changed.
class MiniMapWatch : public RecordingScreen {
 public:
  std::vector<MapCell> Seen;
  void UpdateMinimapCell(i32 x1, i32 y1, i32 x2, i32 y2) override {
    RecordingScreen::UpdateMinimapCell(x1, y1, x2, y2);
    Seen.push_back(GM(x2, y2));
  }
};

TEST_F(Moves, MiniMapSeesTheUnitInItsNewCell) {
  MiniMapWatch watch;
  InstallScreen(&watch);
  Place(Player, 63, 20, 20);
  Order(Player, 22, 20);
  EXPECT_EQ(watch.Seen, (std::vector<MapCell>{Player, Player + 100, Player, Player + 100}));

  // A computer ship the player cannot see leaves the mini-map alone under fog of war.
  watch.Calls.clear();
  FogOfWar = 1;
  Place(Enemy, 43, 30, 30, 0, 0);
  Order(Enemy, 32, 30);
  EXPECT_TRUE(watch.CallsOf(ScreenCallKind::UpdateMinimapCell).empty());
}

// The not-XOR frame of the mini-map is lifted around steps near the view's edges.
TEST_F(Moves, MiniMapFrameIsLiftedNearTheViewEdges) {
  ViewOriginX = 10;
  ViewOriginY = 10;
  Place(Player, 43, 17, 17);  // middle of the view
  Order(Player, 18, 17);
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::DrawMiniMapFrame).empty());
  Place(Player + 1, 43, 12, 17);  // within two columns of the left edge
  Order(Player + 1, 13, 17);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::DrawMiniMapFrame),
            (std::vector<ScreenCall>{{ScreenCallKind::DrawMiniMapFrame, 10, 10}, {ScreenCallKind::DrawMiniMapFrame, 10, 10}}));
}

TEST_F(Moves, ViewAndMapEdges) {
  ViewOriginX = 10;
  ViewOriginY = 20;
  EXPECT_FALSE(IsCellInView(10, 21));
  EXPECT_TRUE(IsCellInView(11, 21));
  EXPECT_TRUE(IsCellInView(24, 34));
  EXPECT_FALSE(IsCellInView(24, 35));
  EXPECT_EQ(ClampMapX(-2), 1);
  EXPECT_EQ(ClampMapX(0), 1);
  EXPECT_EQ(ClampMapX(41), 40);
  EXPECT_EQ(ClampMapY(17), 17);
}

// After the steps: a port taken, an escort delivered, a mission ended.
class MovesWithPorts : public Moves {
 protected:
  void SetUp() override {
    Moves::SetUp();
    Ports[0].X = 1;
    Ports[1] = PortRecord{25, 20, 2, 2, 5, 1, 0};
    GM(25, 20) = ComputerMajorPortPicture * 100;
  }
};

TEST_F(MovesWithPorts, ShipEndingOnAComputerPortTakesIt) {
  Place(Player, 43, 22, 20);
  Place(Player + 1, 43, 5, 5);  // a second unit keeps the mission going
  Order(Player, 25, 20);
  EXPECT_EQ(At(Player), std::make_pair(25, 20));
  EXPECT_EQ(Ports[1].Owner, 1);
  EXPECT_EQ(Unsearched(OBJ[Player].POZADINA), PlayerMajorPortPicture * 100);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::ShowMessage), (std::vector<ScreenCall>{{ScreenCallKind::ShowMessage, 101}}));
  EXPECT_EQ(GameOver, 0);
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::EndMission).empty());
}

// An escorted cruiser reaching the goal port does not sweep: it leaves the map. Being the
// last player unit, the mission ends, graded on the deliveries.
TEST_F(MovesWithPorts, EscortReachingTheGoalPortIsDeliveredAndEndsTheMission) {
  MissionObjective& goal = Objectives[1];
  goal.Kind = 4;
  goal.UnitType = 50;
  goal.Port = 1;
  goal.Thresholds[1] = 3;
  goal.Thresholds[2] = 2;
  goal.Thresholds[3] = 1;
  Ports[1].Owner = 1;
  GM(25, 20) = PlayerMajorPortPicture * 100;
  Place(Player, 50, 22, 20, 0);
  Order(Player, 25, 20);
  EXPECT_EQ(OBJ[Player].X, 0);
  EXPECT_EQ(OBJ[Player].Active, 0);
  EXPECT_EQ(GM(25, 20), PlayerMajorPortPicture * 100);
  EXPECT_EQ(GM(24, 20), 0) << "the stern is gone too";
  EXPECT_EQ(goal.Progress, 1);
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::ToggleRangeCircle).empty());
  EXPECT_EQ(GameOver, 1);
  EXPECT_EQ(MissionOutcome, 1);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::EndMission).size(), 1u);
}

// The order ends with the hand-over to the next own unit; after the last one the player
// phase closes and the next turn opens, all before MoveUnit returns.
TEST_F(Moves, OrderHandsOverToTheNextUnit) {
  screen.GameScreenActive = true;
  GVREME = 1;
  Place(Player, 43, 20, 20);
  Place(Player + 1, 43, 25, 20);
  GMARKobj = Player;
  Order(Player, 22, 20);
  EXPECT_EQ(GMARKobj, Player + 1);
  EXPECT_EQ(OBJ[Player + 1].Marked, 1);
  EXPECT_TRUE(Highlighted(26, 20)) << "the next unit's range is shown";
  EXPECT_EQ(GVREME, 1);

  Order(Player + 1, 27, 20);
  EXPECT_EQ(GVREME, 2);
  EXPECT_EQ(OBJ[Player].Acted, 0);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::ShowMessage), (std::vector<ScreenCall>{{ScreenCallKind::ShowMessage, 1}}));

  // A group move hands over only when the whole group has moved.
  screen.Calls.clear();
  GroupMode = 1;
  GMARKobj = Player;
  Order(Player, 20, 20);
  EXPECT_EQ(GMARKobj, Player);
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::ShowMessage).empty());
}

// The sweep after the steps finds what the move came upon: the player is told of a new
// contact, a computer ship fires at once.
TEST_F(Moves, TheMoveEndsWithASweep) {
  Place(Enemy, 43, 24, 20, 0, 0);  // a Destroyer sees the cells next to it
  Place(Player, 43, 20, 20);
  Place(Player + 1, 43, 5, 5);
  Order(Player, 23, 20);
  EXPECT_EQ(OBJ[Enemy].VID, 1);
  ASSERT_EQ(screen.ReportLines().size(), 1u);
  EXPECT_EQ(screen.ReportLines()[0].rfind("New contact: DE", 0), 0u);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::WaitForFireTarget).size(), 1u);

  const u8 armour = OBJ[Player].oklop;
  Order(Enemy, 24, 21);
  EXPECT_EQ(At(Enemy), std::make_pair(24, 21));
  EXPECT_LT(OBJ[Player].oklop, armour);
}

TEST_F(Moves, NoUnitDoesNothing) {
  MoveUnit(0);
  EXPECT_TRUE(screen.Calls.empty());
}

}  // namespace
