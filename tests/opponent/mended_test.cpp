// The faults the opponent's rules would have without their guards: draws that never end on
// a frozen clock, a lane end at (0, 0) taken for a goal, entry 0 of the tables read, a lost
// ship leading a port attack, zones that do not fit the map, an aircraft striking around a
// corner of the map, a ship sailing in place for ever on its way to a zone, the phase left
// marked as running by an error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

#include "opponent/enemyphase.h"
#include "opponent/pursuit.h"
#include "opponent/sectors.h"
#include "opponent/zonechanges.h"
#include "phase_fixture.h"
#include "rules/ports.h"
#include "state/aistate.h"

namespace {

using Mended = PhaseMap;

// Land everywhere but around (x, y)'s cells named.
void FillLand(i32 x0, i32 y0, i32 x1, i32 y1) {
  for (i32 x = x0; x <= x1; ++x)
    for (i32 y = y0; y <= y1; ++y) GM(x, y) = PlainLand;
}

TEST_F(Mended, EveryRetryEndsOnAFrozenClock) {
  clock.SetStep(0);
  // An aircraft on the shore with a single strike cell on water among its sixteen.
  FillLand(1, 14, 54, 30);
  GM(27, 14) = 0;
  Place(60201, 86, 27, 21);  // a bomber, Speed 7: (27, 14) is seven cells north
  AirWander(60201);
  EXPECT_EQ(OBJ[60201].X3, 27);
  EXPECT_EQ(OBJ[60201].Y3, 14);

  // A zone whose only open link has no room: the 99 draws all fail and the group stays.
  Place(60202, 43, 10, 8);
  MakeGroup(1, 5, {60202});
  for (long s = 1; s <= AiZones[6].SectorCount; ++s) AiZones[6].Sectors[s].Group = 9;
  ChooseNewZone(60202);
  EXPECT_EQ(AiGroups[1].Zone, 5);
  EXPECT_EQ(AiGroups[1].TurnsInZone, 0);

  // Two unguarded player ports and no group near them: every candidate is tried once.
  Ports[0].X = 2;
  Ports[2] = Ports[1];
  CurrentScenario.PortAttackPeriod = 1;
  GVREME = 1;
  AiZones[5].Links.Fill(0);
  PlanPortAttack();
  EXPECT_EQ(AiGroups[1].Zone, 5);
}

TEST_F(Mended, ALaneEndAtTheOriginIsNeverAGoal) {
  GVREME = 5;
  Place(60201, 43, 12, 12);
  MakeGroup(1, 5, {60201});
  AiZones[5].Links.Fill(0);
  AiGroups[1].Sector = 1;
  AiZones[5].Sectors[1].Group = 1;
  LaneRecord& lane = AiZones[5].Sectors[1].Lanes[1];
  lane.EKS0X = lane.EKS0Y = lane.EKS1X = lane.EKS1Y = 0;  // a lane with no water
  UnitRecord& u = OBJ[60201];
  u.SEKTOR = 1;
  u.SINA = 1;
  u.STANJE = AiStateToLane;  // a goal never found: (0, 0)
  ++GVREME;
  RunEnemyPhase();
  EXPECT_EQ(u.X, 12);
  EXPECT_EQ(u.Y, 12);
  EXPECT_EQ(u.Acted, 1) << "it stood and swept";

  u.STANJE = AiStatePatrol;
  u.X3 = 15;
  u.Y3 = 9;
  NextPatrolEnd(60201);
  EXPECT_EQ(u.X3, 15);
  EXPECT_EQ(u.Y3, 9);
  EXPECT_EQ(u.LanePasses, 0);
}

TEST_F(Mended, AGroupShotAtOnItsWayToAZoneWithoutRoomSailsOn) {
  GVREME = 5;
  Place(60201, 43, 10, 8);
  MakeGroup(1, 6, {60201});  // on its way to zone 6, no sector held yet
  for (long s = 1; s <= AiZones[6].SectorCount; ++s) AiZones[6].Sectors[s].Group = 9;
  UnitRecord& u = OBJ[60201];
  u.STANJE = AiStateToZone;
  u.X3 = 36;
  u.Y3 = 14;
  u.LanePasses = 100;  // shot at
  RunEnemyPhase();
  EXPECT_EQ(u.STANJE, AiStateToZone) << "no old lanes to patrol";
  EXPECT_EQ(u.LanePasses, 0);
  EXPECT_GT(u.X, 10);
}

TEST_F(Mended, NumberZeroOfZonesSectorsGroupsAndPortsIsNeverRead) {
  GVREME = 5;
  struct Case {
    u16 id;
    u8 state, zone, group, sector;
  } cases[] = {
      {60201, AiStateReplan, 0, 0, 0},  {60202, AiStateToPort, 0, 1, 0}, {60203, AiStateToZone, 0, 0, 0},
      {60204, AiStatePatrol, 5, 1, 0},  {60205, AiStateToLane, 5, 1, 0},
  };
  u8 x = 6;
  for (const Case& c : cases) {
    Place(c.id, 43, x, 8, c.group);
    x = static_cast<u8>(x + 3);
    OBJ[c.id].STANJE = c.state;
    OBJ[c.id].ZONA = c.zone;
    OBJ[c.id].SEKTOR = c.sector;
  }
  AiGroupCount = 2;  // group 2 has lost every ship: zone 0, sector 0
  AiGroups[1].Zone = 0;
  AiGroups[1].Ships[1] = 60202;
  AiGroups[1].ShipCount = 1;
  Ports[1].Zone = 0;  // a port that no port zone names
  CurrentScenario.PortAttackPeriod = 1;

  EXPECT_NO_THROW(RunEnemyPhase());
  EXPECT_NO_THROW(RecallZoneGroupToPort(1));
  EXPECT_NO_THROW(RecallZoneGroupToPort(0));
  EXPECT_NO_THROW(SendGroupToZone(0));
  EXPECT_NO_THROW(SendGroupToZone(2));
  EXPECT_EQ(FindAttackGroup(0), 0);
  EXPECT_NE(OBJ[60202].STANJE, AiStateToZone);
  EXPECT_EQ(OBJ[60202].STANJE, AiStateToPort) << "a recall to a port without zone changes nothing";
}

TEST_F(Mended, OnlyAGroupWithAShipOnTheMapLeadsAPortAttack) {
  // The harbour's corner is (21, 24). Group 1 stands 9 cells from it but its last slot holds
  // a lost ship; group 2 has lost all but a ship 12 cells away; group 3 is all lost.
  Place(60201, 43, 30, 24);
  Place(60202, 43, 33, 24);
  Place(60203, 43, 21, 12);
  Place(60204, 43, 9, 9);
  MakeGroup(1, 6, {60201, 60202});
  MakeGroup(2, 5, {60203});
  MakeGroup(3, 5, {60204});
  for (u16 lost : {60202, 60204}) TakeRecordOffMap(lost);
  AiGroups[1].ShipCount = 1;
  AiGroups[3].ShipCount = 1;  // counts that a load kept, ships that are gone

  EXPECT_EQ(FindAttackGroup(7), 1) << "group 1 counts from its ship in play";
  TakeRecordOffMap(60201);
  EXPECT_EQ(FindAttackGroup(7), 2) << "never from (0, 0)";
}

TEST_F(Mended, ZonesThatDoNotFitTheMapAreNeverChosen) {
  AiZones[6].X0 = 44;  // 44 + 18 runs past the 54 columns
  EXPECT_NE(PrepareAiZones(), "");
  EXPECT_EQ(AiZones[6].SectorCount, 0);
  Place(60201, 43, 10, 8);
  MakeGroup(1, 5, {60201});
  AiGroups[1].TurnsInZone = 13;
  GVREME = 5;
  ChooseNewZone(60201);
  EXPECT_EQ(AiGroups[1].Zone, 5);
  EXPECT_FALSE(ShouldChangeZone(60201) && AiGroups[1].Zone == 6);
  EXPECT_NO_THROW(SendGroupToZone(1));
}

TEST_F(Mended, AnAircraftWithoutAStrikeCellStrikesAroundItsBase) {
  FillLand(1, 14, 54, 30);  // no water within a bomber's reach of (27, 24)
  Place(60201, 86, 27, 24);
  Place(60001, 46, 1, 1);  // where a strike around (0, 0) would fall
  Place(60002, 46, 28, 25);
  const u8 corner = OBJ[60001].oklop, beside = OBJ[60002].oklop;
  GVREME = 5;
  RunEnemyPhase();
  EXPECT_EQ(OBJ[60201].X3, 27);
  EXPECT_EQ(OBJ[60201].Y3, 24);
  EXPECT_EQ(OBJ[60001].oklop, corner);
  EXPECT_LT(OBJ[60002].oklop, beside);
}

// ---- voyages to a zone ----

// A destroyer of group 1 on its way to the centre (36, 14) of zone 6.
class Voyage : public Mended {
 protected:
  void SetUp() override {
    Mended::SetUp();
    GVREME = 5;
  }

  // A wide island over the centre: no cell within three of it is water.
  static void CoverTheCentre() { FillLand(31, 9, 41, 19); }

  UnitRecord& SendDestroyer(u8 x, u8 y) {
    Place(60201, 43, x, y);
    MakeGroup(1, 6, {60201});
    SendGroupToZone(1);
    return OBJ[60201];
  }

  // The state after each of `phases` enemy phases.
  std::vector<u8> Phases(int phases) {
    std::vector<u8> states;
    for (int i = 0; i < phases; ++i) {
      ++GVREME;
      RunEnemyPhase();
      states.push_back(OBJ[60201].STANJE);
    }
    return states;
  }
};

TEST_F(Voyage, AShipThatComesNoNearerArrivesWhereItStands) {
  CoverTheCentre();
  UnitRecord& u = SendDestroyer(20, 14);
  int phases = 0;
  for (; phases < 30 && u.STANJE == AiStateToZone; ++phases) Phases(1);
  EXPECT_EQ(u.STANJE, AiStateReplan) << "it would sail in place against the island";
  EXPECT_LE(phases, 10);
  EXPECT_GT(std::abs(u.X - 36), 3) << "it arrived on the island's shore";
}

TEST_F(Voyage, AShipThatGainsGroundSailsOnHoweverSlowly) {
  UnitRecord& u = SendDestroyer(8, 14);
  u.Speed = 1;
  int phases = 0;
  for (; phases < 40 && u.STANJE == AiStateToZone; ++phases) Phases(1);
  EXPECT_EQ(u.STANJE, AiStateReplan);
  EXPECT_GE(phases, 25) << "a cell a phase from column 8 to column 33";
  EXPECT_LE(std::abs(u.X - 36), 3) << "it arrived near the centre, not on its way";
  EXPECT_LE(std::abs(u.Y - 14), 3);
}

// Moves without gain count within one voyage and from one position: a new voyage, a loaded
// game and a chase that carried the ship off each start the count again.
TEST_F(Voyage, MovesWithoutGainCountOnlyOnTheSameWay) {
  struct Case {
    const char* name;
    std::function<void()> restart;
  } cases[] = {
      {"sent to the zone again", [] { SendGroupToZone(1); }},
      {"a game loaded", [] { PrepareAiZones(); }},
      {"carried off by a chase",
       [this] {
         const UnitRecord& u = OBJ[60201];
         Place(60001, 43, static_cast<u8>(u.X - 2), static_cast<u8>(u.Y - 2));
         OBJ[60201].Acted = 0;
         ChaseSpottedUnit(60001);
         EXPECT_EQ(u.Acted, 1) << "it chased";
         TakeRecordOffMap(60001);
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    CoverTheCentre();
    SendDestroyer(30, 14);
    const std::vector<u8> before = Phases(ZoneVoyageStallMoves - 1);
    ASSERT_EQ(before.back(), AiStateToZone) << c.name;
    c.restart();
    const std::vector<u8> after = Phases(ZoneVoyageStallMoves - 1);
    EXPECT_EQ(after, std::vector<u8>(ZoneVoyageStallMoves - 1, AiStateToZone)) << c.name;
    TearDown();
  }
}

// ---- the phase's mark ----

class FailingScreen : public RecordingScreen {
 public:
  void InsertReportLine(const std::string&) override { throw std::runtime_error("the list is gone"); }
};

TEST_F(Mended, AnErrorInThePhaseLeavesItMarkedAsOver) {
  FailingScreen failing;
  InstallScreen(&failing);
  GVREME = 5;
  EXPECT_THROW(RunEnemyPhase(), std::runtime_error);
  EXPECT_EQ(EnemyPhaseRunning, 0) << "the selection blink would stay paused";
  InstallScreen(&screen);
}

}  // namespace
