/*
 * Drives the computer's turn on a small prepared map and checks the unit, group, zone and port
 * records it leaves behind. A test places ships, makes a group and sets state or turn counters by
 * hand, then either plays whole phases through the fixture or calls one planning step directly.
 * Orders pass from the group to its sector, from there to a lane, and so to each ship's goal in X3
 * and Y3, while STANJE tells which stage the ship is in. All of this lives in global tables, so
 * references taken into them show the new values after a phase.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "opponent/enemyphase.h"
#include "opponent/groups.h"
#include "opponent/pursuit.h"
#include "opponent/zonechanges.h"
#include "phase_fixture.h"
#include "rules/fire.h"
#include "rules/moves.h"
#include "rules/ports.h"
#include "rules/turns.h"
#include "state/aistate.h"

namespace {

class EnemyPhase : public PhaseMap {
 protected:
  // One enemy phase of the next turn.
  void NextPhase() {
    // The turn advances before the phase runs, so a test that sets GVREME to 5 plays its first
    // phase as turn 6. Tests of period rules depend on this offset.
    ++GVREME;
    RunEnemyPhase();
  }

  // The states unit `id` shows after each of up to `phases` phases, until `done` holds.
  template <typename Done>
  std::vector<u8> StatesUntil(u16 id, int phases, Done done) {
    std::vector<u8> states;
    // The condition is tested before each phase: if it already holds the result is empty,
    // otherwise the last entry is the state after the phase that fulfilled it. Running out of
    // phases is not reported, so callers must check the outcome themselves.
    for (int i = 0; i < phases && !done(); ++i) {
      NextPhase();
      states.push_back(OBJ[id].STANJE);
    }
    return states;
  }
};

// Looks for the wanted states as a subsequence, so repeats and other states may lie between them:
// {1, 2} is found in 1, 1, 3, 2 but not in 2, 1. A search starts at the entry matched last, so a
// state listed twice in a row would be met by a single entry.
bool ComesInOrder(const std::vector<u8>& states, std::initializer_list<u8> wanted) {
  auto at = states.begin();
  for (u8 s : wanted) {
    at = std::find(at, states.end(), s);
    if (at == states.end()) return false;
  }
  return true;
}

// The far edges are exclusive: a zone of Size 6 starting at column 21 holds columns 21 to 26.
bool InsideZone(const UnitRecord& u, u8 z) {
  const ZoneRecord& zone = AiZones[z];
  return u.X >= zone.X0 && u.X < zone.X0 + zone.Size && u.Y >= zone.Y0 && u.Y < zone.Y0 + zone.Size;
}

// ---- the state machine ----

TEST_F(EnemyPhase, AGroupLeavesItsHomeAreaSailsToItsZoneAndPatrolsALane) {
  Place(60201, 43, 50, 3);
  Place(60202, 43, 50, 6);
  MakeGroup(1, 2, {60201, 60202});

  const std::vector<u8> states = StatesUntil(60201, 20, [] { return OBJ[60201].STANJE == AiStatePatrol; });

  // The first member to arrive re-plans for the whole group, so all head for their lanes.
  EXPECT_TRUE(ComesInOrder(states, {AiStateToZone, AiStateToLane, AiStatePatrol})) << ::testing::PrintToString(states);
  const GroupRecord& group = AiGroups[1];
  EXPECT_EQ(group.Zone, 6);
  ASSERT_NE(group.Sector, 0);
  // Ownership of a sector is recorded on both sides, in the group's Sector and in the sector's
  // Group, and each ship repeats the number in SEKTOR. The three must agree.
  EXPECT_EQ(AiZones[6].Sectors[group.Sector].Group, 1);
  EXPECT_EQ(OBJ[60201].SEKTOR, group.Sector);
  EXPECT_TRUE(InsideZone(OBJ[60201], 6));
  // The stay in the zone cannot have lasted more turns than there were phases.
  EXPECT_LE(group.TurnsInZone, states.size());
}

TEST_F(EnemyPhase, APatrolTurnsAtTheLaneEndsAndTakesANewSectorAfterFivePasses) {
  GVREME = 5;
  Place(60201, 43, 10, 12);
  MakeGroup(1, 5, {60201});
  AiZones[5].Links.Fill(0);  // nowhere to go: the group stays in its zone
  // The sector must be assigned first, because the lanes the ships are sent to belong to the
  // sector record.
  AssignSector(1);
  SendGroupToLanes(1);
  UnitRecord& u = OBJ[60201];
  const u8 firstSector = u.SEKTOR;

  std::vector<u8> passes;
  int goalChanges = 0;
  // The run ends when the ship heads for a lane again with its count cleared. The demand for more
  // than five phases keeps the first trip to the lane, which can look the same, from ending it at
  // once; 80 phases is the limit if the change never comes.
  for (int i = 0; i < 80 && !(u.STANJE == AiStateToLane && passes.size() > 5 && u.LanePasses == 0); ++i) {
    // Copied by value, since u refers to the live record that the phase is about to change.
    const u8 x3 = u.X3, y3 = u.Y3;
    NextPhase();
    if (u.X3 != x3 || u.Y3 != y3) ++goalChanges;
    passes.push_back(u.LanePasses);
  }

  // The recorded history is needed here: by the end of the loop the ship's own count is back at 0.
  // The loop runs at least once, so the vector is not empty.
  EXPECT_EQ(*std::max_element(passes.begin(), passes.end()) >= 5, true) << ::testing::PrintToString(passes);
  EXPECT_EQ(u.LanePasses, 0);
  EXPECT_EQ(u.STANJE, AiStateToLane);
  EXPECT_GE(goalChanges, 5);
  EXPECT_NE(AiGroups[1].Sector, 0);
  EXPECT_EQ(u.SEKTOR, AiGroups[1].Sector);
  // the sector given up is free again unless it was drawn once more
  if (AiGroups[1].Sector != firstSector) {
    EXPECT_EQ(AiZones[5].Sectors[firstSector].Group, 0);
  }
}

// A patrolling ship in the middle of its lane, shot at by a player ship.
class ShotAt : public EnemyPhase {
 protected:
  // Builds the state a patrol would have reached by itself, without playing the phases that lead
  // there. The base set-up has to come first because it provides the map and zones used here, and
  // the shot comes last so that it meets a ship already on patrol.
  void SetUp() override {
    EnemyPhase::SetUp();
    GVREME = 5;
    Place(60201, 43, 12, 12);
    MakeGroup(1, 5, {60201});
    AiZones[5].Links.Fill(0);
    // Written by hand in place of AssignSector, so that the sector is known; both directions of
    // the link have to be set.
    AiGroups[1].Sector = 2;  // the strip of rows 11..16
    AiZones[5].Sectors[2].Group = 1;
    UnitRecord& u = OBJ[60201];
    u.SEKTOR = 2;
    u.SINA = 2;  // row 14, columns 3..20
    u.STANJE = AiStatePatrol;
    u.X3 = 20;
    u.Y3 = 14;
    Place(60001, 43, 12, 13);
    // Being shot at puts LanePasses at 100, far past the five passes after which a patrol gives up
    // its sector, so the next phase looks for a new one.
    FireAtTarget(60001, 60201);
    TakeRecordOffMap(60001);  // out of the way of the phase
  }
};

TEST_F(ShotAt, TheGroupGetsANewSectorInTheNextPhase) {
  ASSERT_EQ(OBJ[60201].LanePasses, 100);
  NextPhase();
  EXPECT_EQ(OBJ[60201].LanePasses, 0);
  // Both states are right: the new lane may be close enough for the ship to reach it within the
  // same phase.
  EXPECT_TRUE(OBJ[60201].STANJE == AiStateToLane || OBJ[60201].STANJE == AiStatePatrol);
  EXPECT_EQ(AiZones[5].Sectors[AiGroups[1].Sector].Group, 1);
}

TEST_F(ShotAt, WithNoSectorFreeTheGroupGoesOnPatrollingItsLane) {
  // Marks every sector but the group's own as held by group 9. No such group is made here; a
  // nonzero Group is enough to make a sector taken.
  for (long s = 1; s <= AiZones[5].SectorCount; ++s)
    if (s != 2) AiZones[5].Sectors[s].Group = 9;
  NextPhase();
  const UnitRecord& u = OBJ[60201];
  EXPECT_EQ(u.STANJE, AiStatePatrol);
  // The count is cleared although no sector was found, so the patrol starts counting afresh on its
  // old lane.
  EXPECT_EQ(u.LanePasses, 0);
  EXPECT_EQ(AiGroups[1].Sector, 2);
  EXPECT_GT(u.X, 12) << "it sails on toward the lane's end";
  EXPECT_EQ(u.X3, 20);
}

TEST_F(EnemyPhase, AGroupChangesZoneOnlyAfterTwelveTurnsThere) {
  GVREME = 5;
  Place(60201, 43, 12, 12);
  MakeGroup(1, 5, {60201});
  AssignSector(1);
  SendGroupToLanes(1);
  const u8 sector = AiGroups[1].Sector;
  // Twelve is the last value that still keeps the group in place. The first phase finds 12, stays
  // and counts to 13; the second finds 13 and moves.
  AiGroups[1].TurnsInZone = 12;

  NextPhase();
  EXPECT_EQ(AiGroups[1].Zone, 5);
  EXPECT_NE(OBJ[60201].STANJE, AiStateToZone);
  ASSERT_EQ(AiGroups[1].TurnsInZone, 13);

  NextPhase();
  EXPECT_EQ(AiGroups[1].Zone, 6);
  // Leaving gives up the old sector on both sides, and none is held in the new zone while the
  // group is still under way. The turn counter restarts and the same phase counts once, hence 1
  // below.
  EXPECT_EQ(AiGroups[1].Sector, 0);
  EXPECT_EQ(AiZones[5].Sectors[sector].Group, 0);
  EXPECT_EQ(AiGroups[1].TurnsInZone, 1);
  const UnitRecord& u = OBJ[60201];
  EXPECT_EQ(u.STANJE, AiStateToZone);
  EXPECT_EQ(u.ZONA, 6);
  // The goal is the centre of zone 6, not yet a lane.
  EXPECT_EQ(u.X3, 36);
  EXPECT_EQ(u.Y3, 14);
}

TEST_F(EnemyPhase, APortAttackEveryThirdTurnTakesThePlayersPortAndHoldsIt) {
  CurrentScenario.PortAttackPeriod = 3;
  ASSERT_EQ(Ports[1].Owner, PortOwnerPlayer);
  ASSERT_EQ(Ports[1].PortClass, MajorPort);
  ASSERT_EQ(Ports[1].Zone, 7);
  Place(60201, 43, 30, 20);
  MakeGroup(1, 6, {60201});
  // A fresh stay rules out an ordinary zone change, so a move in turn 3 can only come from the
  // port attack.
  AiGroups[1].TurnsInZone = 0;
  AiZones[6].Links.Fill(0);
  AiZones[6].Links[1] = 7;  // the attack takes a group of a zone linked to the port's

  // The two phases then play turns 2 and 3, and only 3 is a multiple of the period.
  GVREME = 1;
  NextPhase();  // turn 2
  EXPECT_EQ(AiGroups[1].Zone, 6);
  NextPhase();  // turn 3
  EXPECT_EQ(AiGroups[1].Zone, 7);
  EXPECT_EQ(OBJ[60201].ZONA, 7);
  // The first goal is the centre of the port's zone: its corner (21, 24) plus 3 each way. The port
  // itself, at (24, 29), becomes the goal only after the ship has arrived in the zone.
  EXPECT_EQ(OBJ[60201].X3, 24);
  EXPECT_EQ(OBJ[60201].Y3, 27);

  const std::vector<u8> states = StatesUntil(60201, 12, [] { return Ports[1].Owner == PortOwnerComputer; });
  EXPECT_TRUE(ComesInOrder(states, {AiStateToPort, AiStateHold})) << ::testing::PrintToString(states);
  EXPECT_EQ(Ports[1].Owner, PortOwnerComputer);
  EXPECT_EQ(OBJ[60201].X, 24);
  EXPECT_EQ(OBJ[60201].Y, 29);
  const auto messages = screen.CallsOf(ScreenCallKind::ShowMessage);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].A, PortTakenByComputerMessage + 1);
  // the garrison stays
  NextPhase();
  EXPECT_EQ(OBJ[60201].X, 24);
  EXPECT_EQ(OBJ[60201].STANJE, AiStateHold);
}

TEST_F(EnemyPhase, PortAttacksComeOnlyInTheTurnsOfThePeriodAndSendEachGroupOnce) {
  CurrentScenario.PortAttackPeriod = 3;
  Place(60201, 43, 30, 20);
  MakeGroup(1, 6, {60201});
  // The planning step is called without a phase, so the turn is set directly and nothing moves
  // between the calls.
  for (u16 turn : {1, 2, 4, 5}) {
    GVREME = turn;
    PlanPortAttack();
    EXPECT_EQ(AiGroups[1].Zone, 6) << turn;
  }
  // A period of 0 switches attacks off. Turn 3 is used because the same turn does bring an attack
  // once the period is 3 again, as the next call shows.
  CurrentScenario.PortAttackPeriod = 0;
  GVREME = 3;
  PlanPortAttack();
  EXPECT_EQ(AiGroups[1].Zone, 6);
  CurrentScenario.PortAttackPeriod = 3;
  PlanPortAttack();
  EXPECT_EQ(AiGroups[1].Zone, 7);
  // the port's zone is guarded now: the second call of the phase finds no other port
  PlanPortAttack();
  EXPECT_EQ(AiGroups[1].Zone, 7);
}

TEST_F(EnemyPhase, ThePlayerTakingAMajorPortRecallsTheZonesGroupButNotItsHoldingShips) {
  // The recall is set off by a player's move, not by an enemy phase, so the opponent has to be
  // hooked into the movement rules. The hooks are global and are removed at the end to keep them
  // out of later tests.
  InstallOpponent();
  Ports[1].Owner = PortOwnerComputer;
  // The cell's terrain code is changed along with the port's owner, so that map and port record
  // agree before the player takes the port.
  TerrainCodeSlot(24, 29) = static_cast<MapCell>(TerrainCodeSlot(24, 29) + 100);
  Place(60201, 43, 22, 25);
  Place(60202, 43, 26, 25);
  MakeGroup(1, 7, {60201, 60202});
  OBJ[60201].STANJE = AiStatePatrol;
  OBJ[60202].STANJE = AiStateHold;
  Place(60001, 43, 24, 27);
  // X2 and Y2 are the destination MoveUnit sails to, here the port's own cell two rows south.
  OBJ[60001].X2 = 24;
  OBJ[60001].Y2 = 29;

  MoveUnit(60001);

  EXPECT_EQ(Ports[1].Owner, PortOwnerPlayer);
  EXPECT_EQ(OBJ[60201].STANJE, AiStateToPort);
  EXPECT_EQ(OBJ[60202].STANJE, AiStateHold);
  InstallEnemyPhase(nullptr);
  RecallZoneGroupToPortHook = nullptr;
}

TEST_F(EnemyPhase, PortArtilleryAndHoldingShipsFireWithoutMovingAndTheTurnIsReported) {
  GVREME = 6;
  Place(60201, 103, 25, 28);
  Place(60202, 43, 10, 10);
  OBJ[60202].STANJE = AiStateHold;
  // A goal far away, to show that a holding ship ignores it.
  OBJ[60202].X3 = 20;
  OBJ[60202].Y3 = 20;
  Place(60001, 43, 25, 27);
  Place(60002, 43, 11, 10);
  const u8 armour1 = OBJ[60001].oklop, armour2 = OBJ[60002].oklop;
  // Group 1 has no ships here; it is only there to have its age counted by the phase.
  AiGroupCount = 1;
  AiGroups[1].Age = 4;

  NextPhase();

  EXPECT_LT(OBJ[60001].oklop, armour1);
  EXPECT_LT(OBJ[60002].oklop, armour2);
  EXPECT_EQ(OBJ[60202].X, 10);
  EXPECT_EQ(OBJ[60202].Y, 10);
  EXPECT_EQ(OBJ[60201].PALJBA, UnitTypes[103].Fire) << "fire refilled at the end of the phase";
  EXPECT_EQ(AiGroups[1].Age, 5);
  EXPECT_EQ(EnemyPhaseRunning, 0);
  const auto lines = screen.ReportLines();
  ASSERT_FALSE(lines.empty());
  // The report carries the turn just played: 6 at the start, raised to 7 by NextPhase.
  EXPECT_EQ(lines.front(), "--------------------------End of 7. turn");
  // the spotted ships are listed for the pursuit
  EXPECT_NE(std::find(AGONIC.begin() + 1, AGONIC.end(), 60001), AGONIC.end());
}

// ---- pursuit ----

TEST_F(EnemyPhase, ReachIsSpeedPlusFirePatternNumber) {
  Place(60201, 43, 10, 10);  // Speed 3, Range 1
  struct Case {
    i32 x, y, result;
  } cases[] = {{13, 10, 3}, {14, 10, 0}, {12, 12, 3}, {11, 11, 1}, {13, 12, 0}};
  // From (10, 10), 0 means out of reach. Both offsets count: 3 columns give 3 and 4 give 0, while
  // 2 by 2 also gives 3 and 3 by 2 is already too far.
  for (const Case& c : cases) EXPECT_EQ(CanReachTarget(60201, c.x, c.y), c.result) << c.x << "," << c.y;
  EXPECT_EQ(LastApproachRing(20), 1);
  EXPECT_EQ(LastApproachRing(43), 2);
  EXPECT_EQ(LastApproachRing(56), 3);
  EXPECT_EQ(LastApproachRing(63), 4);
  EXPECT_EQ(LastApproachRing(73), 5);
  EXPECT_EQ(LastApproachRing(3), 1);
}

TEST_F(EnemyPhase, ASpottedUnitJustInReachIsChasedAndShotAtOneJustOutOfReachIsNot) {
  Place(60201, 43, 10, 10);
  Place(60001, 2, 13, 10);
  const u8 armour = OBJ[60001].oklop;
  ChaseSpottedUnit(60001);
  EXPECT_EQ(OBJ[60201].Acted, 1);
  // The larger of the two offsets is 1, so the pursuer ends directly beside its target, diagonals
  // included; it fires in the same call.
  EXPECT_EQ(std::max(std::abs(OBJ[60201].X - 13), std::abs(OBJ[60201].Y - 10)), 1);
  EXPECT_LT(OBJ[60001].oklop, armour);

  // The second pair stands well away from the first, and its gap of 4 columns is one more than
  // this type can reach.
  Place(60202, 43, 20, 20);
  Place(60002, 2, 24, 20);
  ChaseSpottedUnit(60002);
  EXPECT_EQ(OBJ[60202].Acted, 0);
  EXPECT_EQ(OBJ[60202].X, 20);
}

TEST_F(EnemyPhase, ATargetBehindTheIslandIsReachedAroundIt) {
  Place(60201, 26, 39, 11);  // a torpedo boat west of the island, the target east of it
  Place(60001, 2, 41, 11);
  ChaseSpottedUnit(60001);
  const UnitRecord& u = OBJ[60201];
  EXPECT_EQ(u.Acted, 1);
  // Only 2 columns separate the two, but the island's column 40 lies between; the boat ends on the
  // cell north of the target.
  EXPECT_EQ(u.X, 41);
  EXPECT_EQ(u.Y, 10);
}

TEST_F(EnemyPhase, AroundATargetWithItsNeighboursTakenOnlyWiderRingsAndAircraftFindACell) {
  Place(60001, 2, 41, 11);
  Place(60002, 2, 41, 10);
  Place(60003, 2, 42, 11);
  Place(60004, 2, 41, 12);  // the fourth neighbour, (40, 11), is the island
  Place(60201, 26, 39, 9);
  Place(60202, 43, 43, 9);
  Place(60203, 80, 44, 12);

  // An x of 0 means that no cell was found. The diagonal cells are still open, so for this boat
  // only the four direct neighbours count; the destroyer below may use the diagonal (42, 10).
  EXPECT_EQ(FindApproachCell(60201, 41, 11).x, 0) << "an escort comes alongside only";
  const ApproachCell destroyer = FindApproachCell(60202, 41, 11);
  EXPECT_EQ(destroyer.x, 42);
  EXPECT_EQ(destroyer.y, 10);
  const ApproachCell plane = FindApproachCell(60203, 41, 11);
  EXPECT_EQ(plane.x, 40) << "an aircraft strikes from the island";
  EXPECT_EQ(plane.y, 11);

  ChaseSpottedUnit(60001);
  EXPECT_EQ(OBJ[60203].Acted, 1) << "aircraft go first";
  EXPECT_EQ(OBJ[60203].X, 44) << "and never leave their base";
  // For an aircraft the approach cell goes into X3 and Y3 as the point it strikes from, while X
  // and Y stay at the base.
  EXPECT_EQ(OBJ[60203].X3, 40);
  EXPECT_EQ(OBJ[60201].Acted, 0);
  // The island cell suits only the aircraft; the destroyer must have ended on water.
  DecodeCell(OBJ[60202].X, OBJ[60202].Y);
  EXPECT_EQ(CellInfo.IsLand, 0);
}

TEST_F(EnemyPhase, WhenTheFirstPursuerSinksTheTargetNobodyElseMoves) {
  Place(60001, 2, 20, 20);
  // One point of armour lets the first pursuer sink it. The second stands 2 by 2 away, within its
  // reach, so it stays put only because the target is gone.
  OBJ[60001].oklop = 1;
  Place(60201, 43, 18, 20);
  Place(60202, 43, 22, 22);
  ChaseSpottedUnit(60001);
  EXPECT_EQ(OBJ[60001].Active, 0);
  EXPECT_EQ(OBJ[60201].Acted, 1);
  EXPECT_EQ(OBJ[60202].Acted, 0);
  EXPECT_EQ(OBJ[60202].X, 22);
}

TEST_F(EnemyPhase, TheFirstUnitOfThePhaseChasesWhatThePortArtillerySpotted) {
  GVREME = 4;
  Place(60201, 103, 25, 28);
  Place(60202, 43, 21, 25);
  MakeGroup(1, 7, {60202});
  OBJ[60202].STANJE = AiStateNone;
  Place(60001, 46, 23, 27);

  NextPhase();

  EXPECT_EQ(std::max(std::abs(OBJ[60202].X - 23), std::abs(OBJ[60202].Y - 27)) <= 2, true)
      << int(OBJ[60202].X) << "," << int(OBJ[60202].Y);
}

}  // namespace

namespace {

// ---- lane and zone arrivals, patrol ends, strike cells ----

TEST_F(EnemyPhase, ArrivalOnALaneDependsOnTheKindOfItsSector) {
  Place(60201, 43, 10, 12);
  MakeGroup(1, 5, {60201});
  UnitRecord& u = OBJ[60201];
  // The ship stays at (10, 12). An 'H' lane accepts a row one off, so 11 and 13 arrive and 14 does
  // not; a 'V' lane treats columns the same way. A 'K' lane measures both directions: (12, 14) is
  // 2 off and arrives, (12, 15) and (13, 10) are 3 off and do not.
  struct Case {
    long sector;  // 1..3 'H', 4..6 'V', 7.. 'K'
    u8 x3, y3;
    bool arrives;
  } cases[] = {
      {2, 20, 13, true},  {2, 3, 11, true},  {2, 10, 14, false},  // an 'H' lane's row, whatever the column
      {4, 11, 5, true},   {4, 12, 12, false},                     // a 'V' lane's column
      {7, 12, 14, true},  {7, 12, 15, false}, {7, 13, 10, false},  // a 'K' lane's end within two cells
  };
  for (const Case& c : cases) {
    // Put back for each case, since an arrival in the case before has turned it into patrol.
    u.STANJE = AiStateToLane;
    u.SEKTOR = static_cast<u8>(c.sector);
    u.X3 = c.x3;
    u.Y3 = c.y3;
    CheckLaneArrival(60201);
    EXPECT_EQ(u.STANJE == AiStatePatrol, c.arrives) << c.sector << " " << int(c.x3) << "," << int(c.y3);
  }
}

TEST_F(EnemyPhase, APatrolTurnsAtEachEndAndALaneShortEnoughForBothEndsEndsOnTheFirst) {
  Place(60201, 43, 4, 14);
  MakeGroup(1, 5, {60201});
  UnitRecord& u = OBJ[60201];
  u.SEKTOR = 2;  // rows 11..16; lane 2 is row 14, columns 3..20
  u.SINA = 2;
  NextPatrolEnd(60201);
  EXPECT_EQ(u.X3, 20);
  EXPECT_EQ(u.Y3, 14);
  EXPECT_EQ(u.LanePasses, 1);
  // One column from the end at 20 and two rows off the lane still counts as having reached it, so
  // the goal swaps to column 3.
  PutUnitOnCell(60201, 19, 16, 0);  // near the far end: the row within three
  NextPatrolEnd(60201);
  EXPECT_EQ(u.X3, 3);
  EXPECT_EQ(u.LanePasses, 2);
  PutUnitOnCell(60201, 12, 14, 0);  // mid-lane: the goal stays
  NextPatrolEnd(60201);
  EXPECT_EQ(u.X3, 3);
  EXPECT_EQ(u.LanePasses, 2);

  // With the ends at 11 and 13, a ship on column 12 is near both. Each end counts a pass, taking
  // LanePasses from 2 to 4, and the goal left standing is the first end, 11.
  LaneRecord& lane = AiZones[5].Sectors[2].Lanes[2];
  lane.EKS0X = 11;
  lane.EKS1X = 13;
  NextPatrolEnd(60201);
  EXPECT_EQ(u.X3, 11);
  EXPECT_EQ(u.LanePasses, 4);
}

TEST_F(EnemyPhase, ArrivalInAZoneNearItsCentreOrAtOnceOnAMapOfOneSeaZone) {
  // Three columns and two rows from the centre (36, 14), which is near enough to arrive.
  Place(60201, 43, 33, 12);
  MakeGroup(1, 6, {60201});
  UnitRecord& u = OBJ[60201];
  u.STANJE = AiStateToZone;
  u.X3 = 36;
  u.Y3 = 14;
  CheckZoneArrival(60201);
  EXPECT_EQ(u.STANJE, AiStateReplan);

  u.STANJE = AiStateToZone;
  PutUnitOnCell(60201, 32, 14, 0);
  CheckZoneArrival(60201);
  EXPECT_EQ(u.STANJE, AiStateToZone) << "four columns off the centre";

  // Two cells off the centre counts as arrival here too, but a zone whose port is the player's
  // sends the ship on to the port instead of to a new plan.
  u.ZONA = 7;  // the harbour: its port is the player's
  u.X3 = 24;
  u.Y3 = 27;
  PutUnitOnCell(60201, 22, 25, 0);
  CheckZoneArrival(60201);
  EXPECT_EQ(u.STANJE, AiStateToPort);

  // At this size zone 6 no longer counts as open sea. With one sea zone left the distance is
  // ignored: the ship at (50, 5) arrives although its goal is (24, 27).
  AiZones[6].Size = 6;  // zone 5 is the only sea zone left
  u.STANJE = AiStateToZone;
  PutUnitOnCell(60201, 50, 5, 0);
  CheckZoneArrival(60201);
  EXPECT_EQ(u.STANJE, AiStateReplan);
}

TEST_F(EnemyPhase, AStrikeCellIsWaterAtTheAircraftsSpeedOrHalfOfItInOneOfEightDirections) {
  Place(60201, 80, 45, 12);  // a fighter, Speed 5, beside the island's column 40
  UnitRecord& plane = OBJ[60201];
  for (u32 start = 0; start < 300; ++start) {
    // The clock feeds the draw, so each round starts from another value and many directions and
    // lengths are tried.
    clock.Set(start * 7919);
    AirWander(60201);
    const i32 dx = plane.X3 - plane.X, dy = plane.Y3 - plane.Y;
    const i32 step = std::max(std::abs(dx), std::abs(dy));
    // Half of speed 5 is 2, as the division drops the remainder.
    EXPECT_TRUE(step == 5 || step == 2) << dx << "," << dy;
    EXPECT_TRUE(dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)) << dx << "," << dy;
    DecodeCell(plane.X3, plane.Y3);
    ASSERT_EQ(CellInfo.IsLand, 0) << int(plane.X3) << "," << int(plane.Y3);
    EXPECT_EQ(plane.X, 45) << "it never leaves its base";
  }
}

// ---- zone changes ----

TEST_F(EnemyPhase, WhichLinkedZonesAGroupCanMoveTo) {
  GVREME = 5;
  Place(60201, 43, 10, 8);
  MakeGroup(1, 5, {60201});
  AiGroups[1].TurnsInZone = 13;
  ZoneRecord& zone = AiZones[5];
  struct Case {
    u8 links[5];
    u8 newZone, turnsInZone;
  } cases[] = {
      {{7, 0, 0, 0, 0}, 5, 13},  // only the harbour: no draw at all
      {{7, 0, 6, 0, 0}, 5, 0},   // one open link, so only slot 1 is drawn: the open zone in slot 3 never
      {{7, 6, 0, 0, 0}, 5, 0},   // the same with the open zone in slot 2
      {{6, 7, 0, 0, 0}, 6, 0},
      {{0, 6, 0, 0, 0}, 5, 0},   // slot 1 empty
  };
  for (const Case& c : cases) {
    // Links is numbered from 1, the table of the case from 0.
    for (long k = 1; k <= 5; ++k) zone.Links[k] = c.links[k - 1];
    AiGroups[1].Zone = 5;
    AiGroups[1].TurnsInZone = 13;
    // A draw that hits an empty or closed slot still clears the turn counter while the zone stays
    // 5. A count left at 13 therefore shows that no draw was made.
    if (ShouldChangeZone(60201)) ChooseNewZone(60201);
    const std::string links = ::testing::PrintToString(std::vector<int>(c.links, c.links + 5));
    EXPECT_EQ(AiGroups[1].Zone, c.newZone) << links;
    EXPECT_EQ(AiGroups[1].TurnsInZone, c.turnsInZone) << links;
  }
}

TEST_F(EnemyPhase, OnAMapWithOneOpenZoneGroupsLeaveHomeButStayThere) {
  AiZones[6].Port = 1;  // zone 6 no longer counts as open
  Place(60201, 43, 50, 3);
  MakeGroup(1, 2, {60201});
  AiZones[2].Links[1] = 5;
  EXPECT_TRUE(ShouldChangeZone(60201));
  AiGroups[1].Zone = 5;
  for (u16 turn : {1, 5}) {
    GVREME = turn;
    // Twenty turns would be long enough for a change if another open zone existed.
    AiGroups[1].TurnsInZone = 20;
    EXPECT_FALSE(ShouldChangeZone(60201)) << turn;
  }
}

}  // namespace

namespace {

TEST_F(EnemyPhase, ThePortAttackTakesTheNearestGroupOfALinkedOpenZoneWithin23Cells) {
  // The harbour's corner is (21, 24); zones 5 and 6 both list the harbour among their links.
  Place(60201, 43, 45, 24);  // 24 cells away
  // Each distant ship is offset along one axis only, so its distance is a plain difference: 45 -
  // 21 = 24, 24 - 1 = 23 and 44 - 21 = 23.
  Place(60202, 43, 21, 1);   // 23 cells
  Place(60203, 43, 44, 24);  // 23 cells too, but later in group order
  Place(60204, 43, 21, 26);  // in the harbour itself: a zone with a port sends nobody
  MakeGroup(1, 6, {60201});
  MakeGroup(2, 5, {60202});
  MakeGroup(3, 6, {60203});
  MakeGroup(4, 7, {60204});
  // Groups 2 and 3 are equally near, and the tie goes to the lower group number.
  EXPECT_EQ(FindAttackGroup(7), 2);
  AiZones[5].Links.Fill(0);  // zone 5 no longer links the harbour
  EXPECT_EQ(FindAttackGroup(7), 3);
  TakeRecordOffMap(60203);
  // The group's count is emptied together with its only ship, so that group 3 drops out and just
  // the one 24 cells away is left; 0 means no group.
  AiGroups[3].ShipCount = 0;
  EXPECT_EQ(FindAttackGroup(7), 0) << "24 cells is too far";
}

}  // namespace
