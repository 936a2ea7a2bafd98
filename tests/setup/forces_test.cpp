/*
 * Checks how difficulty shifts the first objective, how the computer's upgrade budget is spent,
 * and how blocks of BAZE/TAKT.TXT become units. The first two tests run one function over a table
 * of cases. The others load whole blocks and read the unit records, the player's from 60001 and
 * the computer's from 60201; where units are expected, a sea and home areas must be laid out
 * first.
 */
#include "core/errors.h"
#include "fixture.h"
#include "state/forces.h"

using StartingForces = GameStateTest;

TEST(DifficultyAdjustment, FirstObjectiveByKindAndLevel) {
  struct Case {
    u8 kind, difficulty;
    std::array<u8, 3> thresholds;
    u8 turnLimit;
    std::array<u8, 3> wantThresholds;
    u8 wantLimit;
  };
  // The kind 1 rows move their thresholds, while kinds 2 and 4 move only the turn limit, 22
  // becoming 25 at level 1 and 20 at level 3. No threshold drops below 1: {1, 1, 2} ends as {1, 1,
  // 1}.
  const Case cases[] = {
      {1, 1, {21, 24, 27}, 0, {23, 26, 29}, 0},  // conquest, CADET: two more turns per grade
      {1, 3, {21, 24, 27}, 0, {20, 22, 25}, 0},  // ADMIRAL
      {5, 2, {5, 62, 82}, 0, {5, 62, 82}, 0},    // CAPTAIN: unchanged
      {4, 3, {10, 8, 6}, 0, {10, 8, 6}, 0},      // escort without a limit stays without one
      {4, 3, {10, 8, 6}, 22, {10, 8, 6}, 20},
      {2, 1, {5, 4, 3}, 22, {5, 4, 3}, 25},
      {3, 3, {14, 18, 24}, 1, {14, 18, 24}, 1},  // never below turn 1
      {6, 1, {1, 2, 3}, 9, {1, 2, 3}, 9},        // kinds 0 and 6 are never adjusted
      {1, 3, {1, 1, 2}, 0, {1, 1, 1}, 0},
  };
  for (const Case& c : cases) {
    MissionObjective o;
    o.Kind = c.kind;
    for (long i = 1; i <= 3; ++i) o.Thresholds[i] = c.thresholds[i - 1];
    o.TurnLimit = c.turnLimit;
    AdjustObjectiveForDifficulty(o, c.difficulty);
    for (long i = 1; i <= 3; ++i) EXPECT_EQ(o.Thresholds[i], c.wantThresholds[i - 1]) << int(c.kind) << "/" << int(c.difficulty);
    EXPECT_EQ(o.TurnLimit, c.wantLimit) << int(c.kind) << "/" << int(c.difficulty);
  }
}

TEST(CampaignUpgrade, BudgetBandsAndTheEliminationTarget) {
  // A plain TEST runs without the fixture, and the table below already reads prices from
  // UnitTypes, so the types must be filled first.
  InitUnitTypes();
  struct Case {
    u16 budget;
    u8 type, want;
    u16 budgetAfter;
  };
  Objectives[1] = MissionObjective{};
  Objectives[1].Kind = 3;
  Objectives[1].UnitType = 46;
  // An upgrade costs the difference of the two prices: from type 20 to 30 that is 5, so 60 becomes
  // 55. A refusal returns the same type and leaves the budget alone.
  const Case cases[] = {
      {60, 43, 43, 60},   // 46 is the ship to eliminate
      {60, 20, 30, 55},   // prices 35 and 30
      {60, 80, 80, 60},   // not in the band
      {30, 20, 20, 30},   // too little left
      {5001, 20, 20, 5001},
      {100, 83, 86, static_cast<u16>(100 - (UnitTypes[86].Price - UnitTypes[83].Price))},
      {80, 80, 83, static_cast<u16>(80 - (UnitTypes[83].Price - UnitTypes[80].Price))},
  };
  for (const Case& c : cases) {
    ComputerUpgradeBudget = c.budget;
    EXPECT_EQ(UpgradeComputerType(c.type), c.want) << c.budget << " " << int(c.type);
    EXPECT_EQ(ComputerUpgradeBudget, c.budgetAfter) << c.budget << " " << int(c.type);
  }
}

TEST_F(StartingForces, BlocksBecomeGroupsOfUnits) {
  OpenSea();
  PlayerSide = 1;
  EnemySide = 4;
  HomeArea(1, 1, 2, 2, 0);
  HomeArea(2, 4, 17, 2, 4);
  LoadStartingForces(50, PlayerForces);
  LoadStartingForces(50, ComputerForces);
  EXPECT_EQ(GNOBROD, 4);
  EXPECT_EQ(EnemyShipCount, 6);
  EXPECT_EQ(AiGroupCount, 4);
  const u8 playerTypes[] = {43, 43, 53, 83};
  const u8 playerGroups[] = {1, 1, 1, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(OBJ[60001 + i].TIP, playerTypes[i]);
    EXPECT_EQ(OBJ[60001 + i].GRUPA, playerGroups[i]);
  }
  const u8 computerTypes[] = {20, 20, 43, 53, 80, 13};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(OBJ[60201 + i].TIP, computerTypes[i]);
  EXPECT_EQ(OBJ[60206].GRUPA, 4);
}

TEST_F(StartingForces, BadBlocksAreClearErrorsBeforeAnyUnitIsMade) {
  const std::string dir = CopyFixture();
  // After the key line comes one leading number, then four per group: first type, its count,
  // second type, its count.
  auto block = [](const std::string& groups, int key = 70) {
    return std::to_string(key) + " forces\n0 " + groups + "\n";
  };
  struct Case {
    const char* what;
    std::string text;
    const char* message;
    u8 side = PlayerForces;
  };
  // The computer's block is keyed one above the player's, so loading 70 for ComputerForces reads
  // block 71. The count case adds 60 and 41 to get 101, one more than a side's 100 slots.
  const Case cases[] = {
      {"no block", "12 other\n0 0 0 0 0\n", "has no block 70"},
      {"undefined type", block("43 1 0 0   44 2 0 0"), "unit type 44 does not exist"},
      {"undefined second type", block("43 1 7 1"), "unit type 7 does not exist"},
      {"type past the table", block("43 1 0 0   200 1 0 0"), "unit type 200 does not exist"},
      {"too many units", block("43 60 40 41"), "has 101 units"},
      {"not a number", block("43 x"), "TAKT.TXT"},
      {"computer group behind an empty one", block("43 1 0 0   0 0 0 0   20 1 0 0", 71),
       "group 3 follows the empty group 2", ComputerForces},
  };
  for (const Case& c : cases) {
    SetUp();
    // SetUp has just pointed GameFolder back at the shared fixture, so it must be turned to the
    // copy again before loading.
    GameFolder = dir;
    WriteText(dir + "/BAZE/TAKT.TXT", c.text);
    OpenSea();
    try {
      LoadStartingForces(70, c.side);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
    // Some blocks begin with a good group, such as 43 1 before type 200; even then no unit may
    // exist.
    EXPECT_EQ(OBJ[60001].Active, 0) << c.what;
    EXPECT_EQ(OBJ[60201].Active, 0) << c.what;
  }
}

TEST_F(StartingForces, EmptyGroupsAndShortBlocksCreateNothing) {
  const std::string dir = CopyFixture();
  // Group 1 is real; group 2 has typeA 0 but countB 3; the block ends early: the rest
  // reads 0. A player's block may leave gaps between its groups.
  std::string player = "70 player\n0 0 0 0 0   43 1 0 0";
  for (int i = 0; i < 18 * 4; ++i) player += " 0";
  WriteText(dir + "/BAZE/TAKT.TXT", player + "\n71 computer\n0 20 1 0 0   0 0 43 3\n");
  OpenSea();
  PlayerSide = 1;
  EnemySide = 4;
  HomeArea(1, 1, 3, 12, 0);
  HomeArea(2, 4, 3, 3, 0);
  LoadStartingForces(70, ComputerForces);
  EXPECT_EQ(AiGroupCount, 1);
  EXPECT_EQ(EnemyShipCount, 1);
  EXPECT_EQ(OBJ[60201].TIP, 20);
  EXPECT_EQ(OBJ[60201].GRUPA, 1);
  EXPECT_EQ(OBJ[60202].Active, 0);
  LoadStartingForces(70, PlayerForces);
  EXPECT_EQ(GNOBROD, 1);
  // The unit carries its group's place in the block, 2, even though the group before it is empty.
  EXPECT_EQ(OBJ[60001].GRUPA, 2);
}

TEST_F(StartingForces, CampaignUpgradeTouchesOnlyTheFirstAircraftTypeOfAGroup) {
  const std::string dir = CopyFixture();
  WriteText(dir + "/BAZE/TAKT.TXT", "71 computer\n0 80 2 80 1   20 1 0 0\n");
  OpenSea();
  EnemySide = 4;
  HomeArea(2, 4, 3, 3, 0);
  GameType = 3;
  CampaignState.CarriedPoints = 100;
  LoadStartingForces(70, ComputerForces);
  EXPECT_EQ(OBJ[60201].TIP, 83);
  EXPECT_EQ(OBJ[60202].TIP, 83);
  EXPECT_EQ(OBJ[60203].TIP, 80);  // typeB is never offered
  EXPECT_EQ(OBJ[60204].TIP, 20);  // nor ship types
  // The upgrade to 83 had a price, yet loading does not take it from the carried points.
  EXPECT_EQ(CampaignState.CarriedPoints, 100);
}
