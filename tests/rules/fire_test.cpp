#include <vector>

#include "combat_fixture.h"
#include "rules/fire.h"
#include "rules/moves.h"
#include "rules/overlays.h"
#include "rules/sweeps.h"

namespace {

class Fire : public CombatField {
 protected:
  void SetUp() override {
    CombatField::SetUp();
    // The fire order of the game screen: a right click on a visible computer unit that the
    // selected unit may shoot at fires one shot and lets the wait go on.
    screen.FireOrder = [](i32 x, i32 y) {
      const u16 v = GM(x, y);
      if (v <= EnemyUnitBase || v > LastUnitId || !OBJ[ShipOfUnitId(v)].VID) return;
      if (!CanFireAt(GMARKobj, v)) return;
      FireAtTarget(GMARKobj, v);
      GameMode = 1;
    };
  }

  void SetContacts(std::vector<u16> ids) {
    AODSTREL.Fill(0);
    for (u16 id : ids) AODSTREL[++AODSTREL[0]] = id;
  }

  std::vector<i32> Pauses() const {
    std::vector<i32> out;
    for (const ScreenCall& c : screen.CallsOf(ScreenCallKind::Pause))
      if (c.A != 60) out.push_back(c.A);
    return out;
  }
};

}  // namespace

TEST_F(Fire, AComputerShipSpendsItsShotsOnItsContactsInTurn) {
  Place(60201, 63, 10, 10);
  OBJ[60201].PALJBA = 5;
  Place(60001, 46, 11, 10);
  OBJ[60001].oklop = 3;
  OBJ[60001].IME = "Kite";
  Place(60002, 43, 12, 11);
  OBJ[60002].oklop = 4;
  OBJ[60002].IME = "Wren";
  SetContacts({60001, 60002});
  HandleContacts(60201);
  EXPECT_EQ(OBJ[60201].PALJBA, 0);
  EXPECT_EQ(OBJ[60001].Active, 0);
  EXPECT_EQ(OBJ[60001].X, 0);
  EXPECT_EQ(GM(11, 10), 0);
  EXPECT_EQ(OBJ[60002].oklop, 2);
  EXPECT_EQ(OBJ[60002].AttackKinds, 20);
  EXPECT_EQ(OBJ[60002].LanePasses, 100);
  const std::vector<std::string> lines = {
      "          -under artillery attack", "DH Kite", "DH Kite     sank at 11-10",
      "          -under artillery attack", "DE Wren"};
  EXPECT_EQ(screen.ReportLines(), lines);
  EXPECT_EQ(AGONIC[0], 1);  // the survivor is remembered for the pursuit
  EXPECT_EQ(AGONIC[1], 60002);
  EXPECT_EQ(LossLog[0].TypeId, 1);
  EXPECT_EQ(LossLog[1].TypeId, 46);
  EXPECT_EQ(LossLog[1].Side, 1);
}

TEST_F(Fire, AComputerShipTurnsFromAContactItCannotHurtToTheNext) {
  // A unit in play with no armour (a damaged save can carry one) refuses every shot; the
  // automatic fire must not try it for ever.
  Place(60201, 63, 10, 10);
  OBJ[60201].PALJBA = 3;
  Place(60001, 46, 11, 10);
  OBJ[60001].oklop = 0;
  Place(60002, 43, 12, 11);
  OBJ[60002].oklop = 4;
  SetContacts({60001, 60002});
  HandleContacts(60201);
  EXPECT_EQ(OBJ[60001].Active, 1);
  EXPECT_EQ(OBJ[60002].oklop, 1);  // all three shots went to the next contact
  EXPECT_EQ(OBJ[60201].PALJBA, 0);
  EXPECT_EQ(screen.ReportLines().size(), 2u);  // one attack report, for the unit hit
  EXPECT_FALSE(FireAtTarget(60201, 60002));      // no shot left
}

TEST_F(Fire, ThePlayerWaitsForTargetsWhileHeHasShotsAndAContactIsOnTheMap) {
  Place(60001, 53, 10, 10);
  OBJ[60001].PALJBA = 2;
  GMARKobj = 60001;
  Place(60201, 40, 12, 10);
  OBJ[60201].oklop = 1;
  screen.ScriptedFireClicks = {{25, 25}, {12, 10}, {12, 10}};  // open sea first: ignored
  SweepAroundUnit(60001, true);
  EXPECT_EQ(OBJ[60201].X, 0);
  EXPECT_EQ(OBJ[60001].PALJBA, 1);
  EXPECT_EQ(screen.ScriptedFireClicks.size(), 1u);  // the wait ended with its contact gone
  EXPECT_EQ(GameMode, 1);
  EXPECT_EQ(OBJ[60001].AttackKinds, 0);
  EXPECT_EQ(OBJ[60201].AttackKinds, 20);
  const std::vector<ScreenCall> bars = screen.CallsOf(ScreenCallKind::DrawCombatStatBar);
  EXPECT_EQ(bars, (std::vector<ScreenCall>{{ScreenCallKind::DrawCombatStatBar, 60001, 1}}));
}

TEST_F(Fire, AWaitThatEndsWithoutAShotEndsTheFireWait) {
  Place(60001, 53, 10, 10);
  GMARKobj = 60001;
  Place(60201, 40, 12, 10);
  SweepAroundUnit(60001, true);  // no clicks: as when the program closes
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::WaitForFireTarget).size(), 1u);
  EXPECT_EQ(GameMode, 1);
  InstallScreen(nullptr);  // the quiet screen cannot click either
  SweepAroundUnit(60001, true);
  EXPECT_EQ(OBJ[60201].oklop, UnitTypes[40].Armor);
}

TEST_F(Fire, AShotAtTheSternHitsTheShipAndItsEndTakesBothCells) {
  Place(60001, 60, 10, 10);
  GMARKobj = 60001;
  Place(60201, 53, 13, 10, 0);  // stern at (12, 10)
  OBJ[60201].VID = OBJ[60301].VID = 1;
  OBJ[60201].oklop = 2;
  ASSERT_TRUE(CanFireAt(60001, 60301));
  FireAtTarget(60001, 60301);
  EXPECT_EQ(OBJ[60201].oklop, 1);
  EXPECT_EQ(OBJ[60301].oklop, 0);
  std::vector<ScreenCall> frames = screen.CallsOf(ScreenCallKind::DrawExplosionFrame);
  ASSERT_EQ(frames.size(), 4u);  // the hit cell only
  for (i32 f = 0; f < 4; ++f) EXPECT_EQ(frames[f], (ScreenCall{ScreenCallKind::DrawExplosionFrame, 12, 10, f}));
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::PlaySound)[0].A, 100 + 60);

  screen.Calls.clear();
  FireAtTarget(60001, 60301);
  frames = screen.CallsOf(ScreenCallKind::DrawExplosionFrame);
  ASSERT_EQ(frames.size(), 8u);
  EXPECT_EQ(frames[0], (ScreenCall{ScreenCallKind::DrawExplosionFrame, 12, 10, 4}));
  EXPECT_EQ(frames[1], (ScreenCall{ScreenCallKind::DrawExplosionFrame, 13, 10, 4}));
  EXPECT_EQ(frames[7], (ScreenCall{ScreenCallKind::DrawExplosionFrame, 13, 10, 7}));
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::PlaySound)[0].A, 250);
  EXPECT_EQ(GM(12, 10), 0);
  EXPECT_EQ(GM(13, 10), 0);
  EXPECT_EQ(OBJ[60201].Active, 0);
  EXPECT_EQ(OBJ[60301].X, 0);
  EXPECT_TRUE(screen.ReportLines().empty());  // computer losses write no line
  EXPECT_EQ(LossLog[1].Side, 2);
  EXPECT_GT(PlayerProductionPoints, 0);  // scored as an enemy destroyed
  EXPECT_GT(MissionScore, 0);
  // No shot at a wreck: nothing wraps below zero.
  FireAtTarget(60001, 60201);
  EXPECT_EQ(OBJ[60201].oklop, 0);
  EXPECT_EQ(LossLog[0].TypeId, 1);
}

TEST_F(Fire, HitsOnPlayerUnitsPauseByTheAttackersClass) {
  GFINALE = 1;
  struct Case {
    u8 attacker;
    u8 armour;
    i32 pause;
  };
  const Case cases[] = {{13, 3, 1080}, {30, 3, 322}, {46, 3, 466}, {53, 3, 416}, {63, 3, 484},
                        {86, 3, 1000}, {103, 3, 420}, {13, 1, 1560}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.attacker));
    SetUp();
    GFINALE = 1;
    Place(60201, c.attacker, 10, 10);
    Place(60001, 40, 11, 10);
    OBJ[60001].oklop = c.armour;
    FireAtTarget(60201, 60001);
    EXPECT_EQ(Pauses(), std::vector<i32>{c.pause});
  }
  GFINALE = 0;
}

TEST_F(Fire, APlayerLossIsReportedWhereItHappened) {
  MapWidth = MapHeight = 40;
  Place(60001, 46, 12, 34);
  OBJ[60001].IME = " Swift  ";
  Place(60002, 86, 30, 30);
  OBJ[60002].IME = "Hawk";
  GM(12, 34) = 60001;
  AGONIC[0] = 2;
  AGONIC[3] = 60001;
  AGONIC[7] = 60001;
  DestroyUnit(60001);
  DestroyUnit(60002);
  DestroyUnit(60002);  // once only
  EXPECT_EQ(screen.ReportLines(),
            (std::vector<std::string>{"DH Swift     sank at 12-34", "BO Hawk     destroyed at 30-30"}));
  EXPECT_EQ(AGONIC[0], 0);
  EXPECT_EQ(AGONIC[3], 0);
  EXPECT_LT(PlayerProductionPoints, 0);  // scored as own losses
  EXPECT_EQ(LossLog[0].TypeId, 2);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::DrawShipStatusStrip).size(), 2u);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::UpdateMinimapCell)[0],
            (ScreenCall{ScreenCallKind::UpdateMinimapCell, 12, 34, 0, 0}));
}

TEST_F(Fire, AttackKindsCollectOneDigitPerKind) {
  Place(60001, 53, 10, 10);
  Place(60201, 13, 11, 10);
  Place(60202, 40, 11, 11);
  Place(60203, 86, 9, 10);
  Place(60204, 103, 9, 9);
  RecordAttackKind(60201, 60001);
  RecordAttackKind(60202, 60001);
  EXPECT_EQ(OBJ[60001].AttackKinds, 23);
  RecordAttackKind(60203, 60001);
  EXPECT_EQ(OBJ[60001].AttackKinds, 123);
  RecordAttackKind(60204, 60001);
  EXPECT_EQ(OBJ[60001].AttackKinds, 123);
  EXPECT_EQ(OBJ[60001].PortArtilleryHit, 4);
  struct Case {
    u8 type;
    const char* line;
  };
  for (const Case& c : {Case{13, "          -under torpedo attack"}, Case{40, "          -under artillery attack"},
                        Case{86, "          -under air attack"},
                        Case{103, "          -under port artillery attack"}}) {
    screen.Calls.clear();
    OBJ[60201].TIP = c.type;
    ReportAttack(60201, 60001);
    EXPECT_EQ(screen.ReportLines()[0], c.line);
  }
}

TEST_F(Fire, TheLastShipOfAGroupEmptiesTheGroupAndFreesItsSector) {
  Place(60201, 40, 10, 10);
  Place(60202, 40, 12, 10);
  OBJ[60201].GRUPA = OBJ[60202].GRUPA = 3;
  GroupRecord& g = AiGroups[3];
  g.Number = 3;
  g.Zone = 5;
  g.Sector = 2;
  g.SectorKind = 'V';
  g.ShipCount = 2;
  g.Ships[1] = 60201;
  g.Ships[2] = 60202;
  g.Age = 7;
  AiZones[5].Sectors[2].Group = 3;
  DestroyUnit(60201);
  EXPECT_EQ(g.ShipCount, 1);
  EXPECT_EQ(AiZones[5].Sectors[2].Group, 3);
  DestroyUnit(60202);
  EXPECT_EQ(g.ShipCount, 0);
  EXPECT_EQ(g.SectorKind, 'H');
  EXPECT_EQ(g.Zone, 0);
  EXPECT_EQ(g.Ships[2], 0);
  EXPECT_EQ(g.Age, 0);
  EXPECT_EQ(AiZones[5].Sectors[2].Group, 0);
}

TEST_F(Fire, AShipSunkUnderAPlaneLeavesThePlaneOnTheMap) {
  GM(10, 10) = 10;  // searched sea
  Place(60201, 40, 10, 10);
  Place(60001, 86, 10, 10);  // the plane over it
  ASSERT_EQ(OBJ[60001].POZADINA, 60201);
  DestroyUnit(60201);
  EXPECT_EQ(GM(10, 10), 60001);
  EXPECT_EQ(OBJ[60001].POZADINA, 10);
}

TEST_F(Fire, TheLossLogKeepsItsHundredAndOneEntries) {
  for (u16 i = 1; i <= 102; ++i) {
    const u16 id = static_cast<u16>(i <= 100 ? 60200 + i : 60000 + i - 100);
    Place(id, i == 50 ? 103 : 40, static_cast<u8>(1 + i % 25), static_cast<u8>(1 + i / 25));
    DestroyUnit(id);
  }
  EXPECT_EQ(LossLog[0].TypeId, 101);  // port artillery is not logged
  EXPECT_EQ(LossLog[101].Side, 1);
}

// A whole order: the move ends in a sweep that finds a hidden ship, reports it, and the
// player's click sinks it before the turn goes on.
TEST_F(Fire, AMoveThatFindsAShipLetsThePlayerSinkIt) {
  Place(60001, 40, 5, 10);
  Place(60002, 40, 25, 25);  // another own unit still to act, so the turn goes on
  GNOBROD = 2;
  Place(60201, 40, 9, 11);
  OBJ[60201].oklop = 1;
  OBJ[60201].IME = "Orca";
  EnemyShipCount = 1;
  GMARKobj = 60001;
  OBJ[60001].X2 = 8;
  OBJ[60001].Y2 = 10;
  screen.ScriptedFireClicks = {{9, 11}};
  MoveUnit(60001);
  EXPECT_EQ(OBJ[60001].X, 8);
  EXPECT_EQ(OBJ[60201].Active, 0);
  EXPECT_EQ(GM(9, 11) % 100 / 10, 2);  // the wreck's cell keeps the sonar mark
  const std::vector<std::string> lines = screen.ReportLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "New contact: DL Orca");
  EXPECT_EQ(LossLog[0].TypeId, 1);
  EXPECT_EQ(GameMode, 1);
}

TEST_F(Fire, ADiagonalShipTakesItsCornerPartsWithIt) {
  Place(60201, 63, 10, 10, 1);
  OBJ[60201].VID = OBJ[60301].VID = 1;
  UpdateDiagonalOverlay(60201, AddOverlay);
  ASSERT_NE(GpM(9, 10), 0);
  ASSERT_NE(GpM(10, 9), 0);
  DestroyUnit(60201);
  EXPECT_EQ(GpM(9, 10), 0);
  EXPECT_EQ(GpM(10, 9), 0);
  EXPECT_EQ(GM(9, 10), 0);  // the part counts are gone from the terrain codes too
  EXPECT_EQ(GM(9, 9), 0);
}
