#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clock.h"
#include "rules/moves.h"
#include "rules/recording_screen.h"
#include "rules/turns.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/unittypes.h"

namespace {

constexpr u8 Destroyer = 43;
constexpr u8 Battleship = 63;
constexpr u8 Fighter = 80;

// The enemy phases the tests install: each counts its runs and may act on the game.
int enemyPhases = 0;
void (*enemyAction)() = nullptr;
void CountingEnemyPhase() {
  ++enemyPhases;
  if (enemyAction) enemyAction();
}

class Turns : public ::testing::Test {
 protected:
  void SetUp() override {
    InitUnitTypes();
    ResetGameState();
    MapWidth = MapHeight = 60;
    GFINALE = 1;
    GameOver = 0;  // not a game variable: the end of a mission clears it
    ViewOriginX = ViewOriginY = 20;  // the view shows columns and rows 21..34
    InstallClock(&clock);
    InstallScreen(&screen);
    enemyPhases = 0;
    enemyAction = nullptr;
    InstallEnemyPhase(CountingEnemyPhase);
  }
  void TearDown() override {
    InstallEnemyPhase(nullptr);
    InstallScreen(nullptr);
    InstallClock(nullptr);
  }

  // An own unit in slot `slot`, in play and still to act; a two-cell ship gets its stern
  // west of the bow.
  u16 Place(u8 slot, u8 type, u8 x, u8 y) {
    const u16 id = static_cast<u16>(PlayerUnitBase + slot);
    UnitRecord& u = OBJ[id];
    u.TIP = type;
    u.Speed = UnitTypes[type].Speed;
    u.X = x;
    u.Y = y;
    u.Active = 1;
    u.VID = 1;
    GM(x, y) = id;
    if (IsTwoCellType(type)) {
      UnitRecord& stern = OBJ[id + SternOffset];
      stern.X = static_cast<u8>(x - 1);
      stern.Y = y;
      GM(x - 1, y) = static_cast<MapCell>(id + SternOffset);
    }
    if (slot > GNOBROD) GNOBROD = slot;
    return id;
  }

  // The unit in slot 1 that has just been given its order, still selected.
  u16 PlaceLastActor(u8 x, u8 y) {
    const u16 id = Place(1, Destroyer, x, y);
    OBJ[id].Acted = 1;
    GMARKobj = id;
    return id;
  }

  static bool Highlighted(i32 x, i32 y) {
    DecodeCell(x, y);
    return CellInfo.Highlight != 0;
  }

  std::vector<std::string> PhaseCaptions() const {
    std::vector<std::string> out;
    for (const ScreenCall& call : screen.CallsOf(ScreenCallKind::ShowPhaseLabel)) out.push_back(call.Text);
    return out;
  }
  std::vector<i32> Pauses() const {
    std::vector<i32> out;
    for (const ScreenCall& call : screen.CallsOf(ScreenCallKind::Pause)) out.push_back(call.A);
    return out;
  }

  FakeClock clock;
  RecordingScreen screen;
};

TEST_F(Turns, StartPlayerTurnClearsActedSelectsTheFirstUnitAndShowsTheBanner) {
  const u16 lost = Place(1, Destroyer, 30, 30);
  OBJ[lost].Active = 0;
  OBJ[lost].Acted = 1;
  const u16 first = Place(2, Destroyer, 50, 50);
  const u16 second = Place(3, Destroyer, 25, 25);
  OBJ[first].Acted = OBJ[second].Acted = 1;
  GVREME = 4;

  StartPlayerTurn();

  EXPECT_EQ(GVREME, 5);
  EXPECT_EQ(OBJ[first].Acted, 0);
  EXPECT_EQ(OBJ[second].Acted, 0);
  EXPECT_EQ(OBJ[lost].Acted, 1);  // out of play: left alone
  EXPECT_EQ(GMARKobj, first);
  EXPECT_EQ(OBJ[first].Marked, 1);
  EXPECT_TRUE(Highlighted(51, 51));  // its move range is shown
  // The view is centred on the selected unit, clamped at the map's edge.
  EXPECT_EQ(ViewOriginX, 43);
  EXPECT_EQ(ViewOriginY, 43);
  EXPECT_EQ(MessageCode, 1);
  ASSERT_FALSE(screen.Calls.empty());
  EXPECT_EQ(screen.Calls.back(), (ScreenCall{ScreenCallKind::ShowMessage, 1}));
  const std::vector<ScreenCall> info = screen.CallsOf(ScreenCallKind::DrawUnitInfo);
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].A, first);
  EXPECT_EQ(info[0].B, 1);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::DrawShipStatusStrip).size(), 1u);
}

TEST_F(Turns, StartPlayerTurnWaitsForTheGameScreenAndStopsOnceTheGameIsOver) {
  Place(1, Destroyer, 30, 30);
  screen.GameScreenActive = false;
  StartPlayerTurn();
  EXPECT_EQ(GVREME, 0);
  screen.GameScreenActive = true;
  GameOver = 1;
  StartPlayerTurn();
  EXPECT_EQ(GVREME, 0);
  EXPECT_TRUE(screen.Calls.empty());
}

TEST_F(Turns, StartPlayerTurnWithNobodyOnTheMapSelectsNothing) {
  GNOBROD = 1;
  OBJ[PlayerUnitBase + 1].TIP = Fighter;  // a plane still waiting to be placed
  OBJ[PlayerUnitBase + 1].Active = 1;
  StartPlayerTurn();
  EXPECT_EQ(GVREME, 1);
  EXPECT_EQ(GMARKobj, 0);
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::DrawUnitInfo).empty());
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::RedrawCell).empty());
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::ShowMessage).size(), 1u);
}

// The ring search around the unit that has just acted: the nearer ring first, and within a
// ring the top row, the bottom row, the left column, the right column.
TEST_F(Turns, SelectNextUnitTakesTheNearestRingInItsOrder) {
  struct Candidate {
    u8 x, y;
  };
  struct Case {
    const char* name;
    std::vector<Candidate> others;
    size_t expected;  // index into others
  };
  const Case cases[] = {
      {"nearer ring wins over slot order", {{25, 25}, {28, 29}}, 1},
      {"top row before bottom row", {{30, 32}, {31, 28}}, 1},
      {"bottom row before left column", {{28, 30}, {32, 32}}, 1},
      {"left column before right column", {{32, 29}, {28, 31}}, 1},
      {"top row runs west to east", {{30, 29}, {29, 29}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameState();
    MapWidth = MapHeight = 60;
    ViewOriginX = ViewOriginY = 20;
    screen.Calls.clear();
    const u16 actor = PlaceLastActor(30, 30);
    OBJ[actor].Marked = 1;
    std::vector<u16> ids;
    for (size_t k = 0; k < c.others.size(); ++k)
      ids.push_back(Place(static_cast<u8>(k + 2), Destroyer, c.others[k].x, c.others[k].y));

    SelectNextUnit();

    EXPECT_EQ(GMARKobj, ids[c.expected]);
    EXPECT_EQ(OBJ[actor].Marked, 0);
    EXPECT_EQ(OBJ[GMARKobj].Marked, 1);
    EXPECT_EQ(SelectionBlinkOn, 1);
    EXPECT_EQ(ViewOriginX, 20);  // found in the view: nothing scrolls
    EXPECT_EQ(enemyPhases, 0);
  }
}

TEST_F(Turns, TheRepairButtonFollowsTheSelection) {
  const u16 actor = PlaceLastActor(30, 30);
  const u16 damaged = Place(2, Destroyer, 31, 31);
  OBJ[damaged].oklop = 1;
  const u16 support = Place(3, 96, 32, 32);
  OBJ[support].Acted = 1;
  SelectNextUnit();
  EXPECT_EQ(GMARKobj, damaged);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::EnableRepairButton).back().A, 1);
  // A new turn selects the first unit, which is not damaged.
  screen.Calls.clear();
  StartPlayerTurn();
  EXPECT_EQ(GMARKobj, actor);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::EnableRepairButton).back().A, 0);
}

TEST_F(Turns, TheSternCellOfAnOwnShipSelectsTheShip) {
  PlaceLastActor(30, 30);
  const u16 farther = Place(2, Destroyer, 27, 27);
  const u16 ship = Place(3, Battleship, 33, 30);  // stern at (32, 30), two cells away
  (void)farther;
  SelectNextUnit();
  EXPECT_EQ(GMARKobj, ship);
}

TEST_F(Turns, UnitsThatActedOrLeftPlayAreSkipped) {
  PlaceLastActor(30, 30);
  const u16 acted = Place(2, Destroyer, 31, 30);
  OBJ[acted].Acted = 1;
  const u16 sunk = Place(3, Destroyer, 29, 30);
  OBJ[sunk].Active = 0;
  const u16 waiting = Place(4, Destroyer, 33, 33);
  SelectNextUnit();
  EXPECT_EQ(GMARKobj, waiting);
}

// The last column of the view is inside for the search but outside for re-centring.
TEST_F(Turns, AUnitInTheLastColumnIsTakenWithoutScrollingButReCentredWhenAsked) {
  GMARKobj = 0;
  const u16 edge = Place(1, Destroyer, 34, 25);
  SelectNextUnit();
  EXPECT_EQ(GMARKobj, edge);
  EXPECT_EQ(ViewOriginX, 20);
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::RedrawView).empty());

  EnsureUnitVisible(edge);
  EXPECT_EQ(ViewOriginX, 27);
  EXPECT_EQ(ViewOriginY, 18);
  const std::vector<ScreenCall> frames = screen.CallsOf(ScreenCallKind::DrawMiniMapFrame);
  ASSERT_EQ(frames.size(), 2u);  // erased at the old origin, drawn at the new
  EXPECT_EQ(frames[0], (ScreenCall{ScreenCallKind::DrawMiniMapFrame, 20, 20}));
  EXPECT_EQ(frames[1], (ScreenCall{ScreenCallKind::DrawMiniMapFrame, 27, 18}));
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::RedrawView).size(), 1u);

  // Inside proper: nothing moves.
  screen.Calls.clear();
  EnsureUnitVisible(edge);
  EXPECT_TRUE(screen.Calls.empty());
}

TEST_F(Turns, AUnitJustOutsideTheViewScrollsItToTheEdge) {
  struct Case {
    u8 x, y;
    i32 originX, originY;
  };
  const Case cases[] = {
      {36, 25, 22, 20},  // two columns east
      {19, 25, 18, 20},  // two columns west
      {25, 37, 20, 23},  // three rows south
      {18, 18, 17, 17},  // diagonal, three cells out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.x) << "," << int(c.y));
    ResetGameState();
    MapWidth = MapHeight = 60;
    ViewOriginX = ViewOriginY = 20;
    screen.Calls.clear();
    GMARKobj = 0;
    Place(1, Destroyer, 50, 50);
    OBJ[PlayerUnitBase + 1].Acted = 1;
    const u16 near = Place(2, Destroyer, c.x, c.y);
    SelectNextUnit();
    EXPECT_EQ(GMARKobj, near);
    EXPECT_EQ(ViewOriginX, c.originX);
    EXPECT_EQ(ViewOriginY, c.originY);
    EXPECT_TRUE(screen.CallsOf(ScreenCallKind::Pause).empty());
  }
}

TEST_F(Turns, AFarUnitIsSelectedAfterAPauseAndCentredWithinTheMap) {
  PlaceLastActor(30, 30);
  const u16 far = Place(2, Destroyer, 3, 58);
  SelectNextUnit();
  EXPECT_EQ(GMARKobj, far);
  EXPECT_EQ(Pauses(), (std::vector<i32>{150}));
  EXPECT_EQ(ViewOriginX, 0);
  EXPECT_EQ(ViewOriginY, 46);
}

TEST_F(Turns, EnsureUnitVisibleDoesNothingWhileAnotherFormIsActiveOrTheGameIsOver) {
  const u16 far = Place(1, Destroyer, 50, 50);
  screen.GameScreenActive = false;
  EnsureUnitVisible(far);
  screen.GameScreenActive = true;
  GameOver = 1;
  EnsureUnitVisible(far);
  EXPECT_EQ(ViewOriginX, 20);
  EXPECT_TRUE(screen.Calls.empty());
}

TEST_F(Turns, SelectUnitAndDeselectUnit) {
  const u16 unit = Place(1, Destroyer, 30, 30);
  GMARKobj = unit;
  SelectUnit(30, 30);
  EXPECT_EQ(OBJ[unit].Marked, 1);
  EXPECT_TRUE(Highlighted(31, 30));
  EXPECT_EQ(SelectionBlinkOn, 1);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::RedrawCell).back(), (ScreenCall{ScreenCallKind::RedrawCell, 30, 30}));
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::DrawUnitInfo).back(),
            (ScreenCall{ScreenCallKind::DrawUnitInfo, unit, 1}));
  DeselectUnit();
  EXPECT_FALSE(Highlighted(31, 30));
  EXPECT_EQ(OBJ[unit].Marked, 0);
  EXPECT_EQ(SelectionBlinkOn, 0);
  // Nothing selected: only the blinking stops.
  GMARKobj = 0;
  SelectionBlinkOn = 1;
  screen.Calls.clear();
  DeselectUnit();
  SelectUnit(1, 1);
  EXPECT_EQ(SelectionBlinkOn, 0);
  EXPECT_TRUE(screen.Calls.empty());
}

// The last own unit acts: the enemy phase follows at once and the next turn opens.
TEST_F(Turns, WhenNobodyIsLeftThePhaseEndsAndTheNextTurnOpens) {
  const u16 actor = PlaceLastActor(30, 30);
  OBJ[actor].PALJBA = 0;
  OBJ[actor].AttackKinds = 3;
  OBJ[actor].PortArtilleryHit = 1;
  GVREME = 2;

  SelectNextUnit();

  EXPECT_EQ(enemyPhases, 1);
  EXPECT_EQ(GVREME, 3);
  EXPECT_EQ(OBJ[actor].Acted, 0);
  EXPECT_EQ(OBJ[actor].PALJBA, UnitTypes[Destroyer].Fire);
  EXPECT_EQ(OBJ[actor].AttackKinds, 0);
  EXPECT_EQ(OBJ[actor].PortArtilleryHit, 0);
  EXPECT_EQ(GMARKobj, actor);
  EXPECT_EQ(SelectionBlinkOn, 1);
  EXPECT_EQ(PhaseCaptions(), (std::vector<std::string>{"END OF PLAYER PHASE", "CLEARING RADAR RANGES",
                                                        "START OF ENEMY PHASE", "ENEMY PHASE",
                                                        "END OF ENEMY PHASE"}));
  const std::vector<ScreenCall> labels = screen.CallsOf(ScreenCallKind::ShowPhaseLabel);
  const std::vector<std::pair<i32, i32>> colours = {
      {0x000080, 0xFFFF00}, {0x000080, 0x00FFFF}, {0xFF0000, 0xFFFF00}, {0xFF0000, 0x000000}, {0xFF0000, 0xFFFF00}};
  for (size_t k = 0; k < labels.size(); ++k) {
    EXPECT_EQ(labels[k].A, colours[k].first) << labels[k].Text;
    EXPECT_EQ(labels[k].B, colours[k].second) << labels[k].Text;
  }
  EXPECT_EQ(Pauses(), (std::vector<i32>{500, 10, 1000, 10, 700, 10, 1000, 10, 400, 10, 900}));
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::HidePhaseLabel).size(), 2u);
  // The turn banner, then the whole mini-map.
  const size_t n = screen.Calls.size();
  ASSERT_GE(n, 2u);
  EXPECT_EQ(screen.Calls[n - 2], (ScreenCall{ScreenCallKind::ShowMessage, 1}));
  EXPECT_EQ(screen.Calls[n - 1], (ScreenCall{ScreenCallKind::RedrawMiniMap}));
}

// The player's sight ends with his phase: the computer moves unseen.
TEST_F(Turns, TheEnemyIsHiddenBeforeTheComputerMoves) {
  PlaceLastActor(30, 30);
  EnemyShipCount = 1;
  UnitRecord& enemy = OBJ[EnemyUnitBase + 1];
  enemy.TIP = Destroyer;
  enemy.X = enemy.Y = 33;
  enemy.Active = 1;
  enemy.VID = 1;
  GM(33, 33) = EnemyUnitBase + 1;
  static u8 seenDuringEnemyPhase = 9;
  enemyAction = [] { seenDuringEnemyPhase = OBJ[EnemyUnitBase + 1].VID; };
  SelectNextUnit();
  EXPECT_EQ(seenDuringEnemyPhase, 0);
  EXPECT_EQ(LastKnownMarkers[0].X, 1);  // one marker left where it was seen
}

// The last own unit's order closes the phase at once, without a further click; any
// earlier order hands the selection on.
TEST_F(Turns, TheLastOrderOfATurnRunsTheEnemyPhaseAndOpensTheNext) {
  const u16 first = Place(1, Destroyer, 30, 30);
  const u16 second = Place(2, Destroyer, 32, 30);
  GVREME = 1;
  GMARKobj = first;
  OBJ[first].X2 = 30;  // stand
  OBJ[first].Y2 = 30;
  MoveUnit(first);
  EXPECT_EQ(GMARKobj, second);
  EXPECT_EQ(enemyPhases, 0);

  OBJ[second].X2 = 32;
  OBJ[second].Y2 = 30;
  MoveUnit(second);
  EXPECT_EQ(enemyPhases, 1);
  EXPECT_EQ(GVREME, 2);
  EXPECT_EQ(GMARKobj, first);
  EXPECT_EQ(OBJ[first].Acted, 0);
  EXPECT_EQ(OBJ[second].Acted, 0);
}

TEST_F(Turns, TheDeveloperBuildHurriesThroughTheBanners) {
  GFINALE = 0;
  GMARKobj = 0;
  EndPlayerPhase();
  EXPECT_EQ(Pauses(), (std::vector<i32>{500, 10, 10, 10, 800, 10, 400, 10}));
}

TEST_F(Turns, AircraftFlyBackToTheirHomeCells) {
  const u16 home = Place(1, Fighter, 30, 30);  // at its home cell already
  OBJ[home].X3 = 30;
  OBJ[home].Y3 = 30;
  OBJ[home].POZADINA = 1200;
  const u16 away = Place(2, Fighter, 12, 12);
  OBJ[away].X3 = 25;
  OBJ[away].Y3 = 26;
  OBJ[away].POZADINA = 700;
  GM(25, 26) = 900;
  // Two planes that changed places: each finds its home free.
  const u16 a = Place(3, Fighter, 40, 40);
  const u16 b = Place(4, Fighter, 41, 41);
  OBJ[a].X3 = 41;
  OBJ[a].Y3 = 41;
  OBJ[a].POZADINA = 1100;
  OBJ[b].X3 = 40;
  OBJ[b].Y3 = 40;
  OBJ[b].POZADINA = 2200;
  // A plane placed this turn that has no home yet stays where it is.
  const u16 placed = Place(5, Fighter, 45, 45);
  for (u16 id : {home, away, a, b, placed}) OBJ[id].Acted = 1;
  GMARKobj = placed;

  EndPlayerPhase();

  EXPECT_EQ(GM(30, 30), home);
  EXPECT_EQ(OBJ[home].POZADINA, 1200);
  EXPECT_EQ(GM(12, 12), 700);  // the old cell gets its background again
  EXPECT_EQ(GM(25, 26), away);
  EXPECT_EQ(OBJ[away].X, 25);
  EXPECT_EQ(OBJ[away].Y, 26);
  EXPECT_EQ(OBJ[away].POZADINA, 900);
  EXPECT_EQ(GM(41, 41), a);
  EXPECT_EQ(GM(40, 40), b);
  EXPECT_EQ(OBJ[a].POZADINA, 2200);  // what b had covered
  EXPECT_EQ(OBJ[b].POZADINA, 1100);
  EXPECT_EQ(GM(45, 45), placed);
  EXPECT_EQ(OBJ[placed].X, 45);
  const std::vector<ScreenCall> minimap = screen.CallsOf(ScreenCallKind::UpdateMinimapCell);
  ASSERT_FALSE(minimap.empty());
  EXPECT_EQ(minimap[0], (ScreenCall{ScreenCallKind::UpdateMinimapCell, 12, 12, 25, 26}));
}

// When the enemy phase ends the mission, no new turn opens.
TEST_F(Turns, AnEnemyPhaseThatEndsTheMissionShowsNoNewBanner) {
  PlaceLastActor(30, 30);
  GVREME = 7;
  enemyAction = [] {
    UnitRecord& u = OBJ[PlayerUnitBase + 1];
    GM(u.X, u.Y) = u.POZADINA;
    u.Active = 0;
    u.X = u.Y = 0;
    GameOver = 1;
  };
  SelectNextUnit();
  EXPECT_EQ(GVREME, 7);
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::ShowMessage).empty());
  EXPECT_EQ(GameOver, 1);
  EXPECT_EQ(MissionOutcome, 0);  // lost with every own unit
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::EndMission).size(), 1u);
}

TEST_F(Turns, SelectNextUnitWaitsForTheGameScreen) {
  PlaceLastActor(30, 30);
  screen.GameScreenActive = false;
  SelectNextUnit();
  EXPECT_EQ(enemyPhases, 0);
  EXPECT_TRUE(screen.Calls.empty());
}

TEST_F(Turns, WithoutAnInstalledEnemyPhaseTheComputerDoesNothing) {
  InstallEnemyPhase(nullptr);
  RunInstalledEnemyPhase();
  EXPECT_EQ(enemyPhases, 0);
}

}  // namespace
