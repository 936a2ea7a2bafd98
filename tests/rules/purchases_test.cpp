#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../setup/fixture.h"
#include "rules/purchases.h"
#include "rules/recording_screen.h"
#include "state/setupnotes.h"
#include "state/purchaselist.h"

namespace {

constexpr u8 Destroyer = 43;  // one cell, price 50
constexpr u8 Submarine = 13;
constexpr u8 Cruiser = 53;  // two cells, price 80
constexpr u8 Battleship = 63;
constexpr u8 Carrier = 70;
constexpr u8 NavalPlane = 83;

// The purchase list, the points and every message shown: what a purchase may change.
struct ListState {
  i32 points = 0;
  std::vector<u16> cells;

  bool operator==(const ListState&) const = default;
};

class Purchases : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    PlayerSide = 1;
    OpenSea();
    HomeArea(1, 1, 3, 10, 0);  // where FINISH puts bought ships
    OpenList();
    InstallScreen(&screen);
  }
  void TearDown() override {
    InstallScreen(nullptr);
    GameStateTest::TearDown();
  }

  // The purchase screen's opening: an empty list.
  static void OpenList() {
    PurchaseCounts.Fill(0);
    PurchaseSlots.Fill(EmptyPurchaseSlot);
  }

  static ListState List() {
    ListState s;
    s.points = PlayerProductionPoints;
    for (long row = 0; row <= 41; ++row) {
      s.cells.push_back(PurchaseCounts[row]);
      for (long slot = 0; slot <= 28; ++slot) s.cells.push_back(PurchaseSlots(slot, row));
    }
    return s;
  }

  static u16 Slot(long slot, u8 type) { return PurchaseSlots(slot, TypeToPurchaseRow(type)); }
  static u8 Listed(u8 type) { return PurchaseCounts[TypeToPurchaseRow(type)]; }
  static i32 Price(u8 type) { return UnitTypes[type].Price; }

  // `count` units of `type` already in play in the next player slots.
  static void InPlay(u8 type, u8 count) {
    for (u8 k = 0; k < count; ++k) {
      UnitRecord& u = OBJ[PlayerUnitBase + GNOBROD + 1];
      u.Active = 1;
      u.TIP = type;
      ++GNOBROD;
    }
  }

  // A player port at (x, y) with land all around it.
  static void HoldPortOnLand(u8 x, u8 y) {
    for (i32 dx = -3; dx <= 3; ++dx)
      for (i32 dy = -3; dy <= 3; ++dy) GM(x + dx, y + dy) = PlainLand;
    const u8 p = ++Ports[0].X;
    Ports[p].X = x;
    Ports[p].Y = y;
    Ports[p].Owner = 1;
    Ports[p].PortClass = 1;
  }

  // The messages shown so far: message-form codes, and -1 for each standard message box.
  std::vector<i32> Messages() const {
    std::vector<i32> out;
    for (const ScreenCall& call : screen.Calls) {
      if (call.Kind == ScreenCallKind::ShowMessage) out.push_back(call.A);
      if (call.Kind == ScreenCallKind::ShowMessageBox) out.push_back(-1);
    }
    return out;
  }

  RecordingScreen screen;
};

}  // namespace

// Each check refuses with its one message and leaves points and list as they were; the
// first failing check is the one shown.
TEST_F(Purchases, RefusalsShowOneMessageAndChangeNothing) {
  struct Case {
    const char* what;
    u8 restriction;
    u8 type;
    i32 points;
    bool port;
    i32 message;
  };
  const Case cases[] = {
      {"one point short", 0, Destroyer, 49, false, 57},
      {"points are checked before the restriction", 1, Destroyer, 0, false, 57},
      {"no purchases at all", 1, Destroyer, 1000, false, 251},
      {"no purchases, not even planes", 1, NavalPlane, 1000, true, 251},
      {"no submarines", 2, Submarine, 1000, false, 252},
      {"no aircraft", 3, NavalPlane, 1000, true, 253},
      {"no carriers or aircraft: a carrier", 4, Carrier, 1000, false, 254},
      {"no carriers or aircraft: a plane", 4, NavalPlane, 1000, true, 254},
      {"a plane without a port", 0, NavalPlane, 1000, false, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen.Calls.clear();
    OpenList();
    Ports[0].X = 0;
    if (c.port) HoldPortOnLand(10, 10);
    CurrentScenario.Restriction = c.restriction;
    PlayerProductionPoints = c.points;
    const ListState before = List();
    BuyOrRemoveUnit(c.type, true);
    EXPECT_EQ(List(), before);
    EXPECT_EQ(Messages(), std::vector<i32>{c.message});
    EXPECT_EQ(MessageCode, c.message);
  }
}

// A plane needs an own port (checked first) with free land within 3 cells of it.
TEST_F(Purchases, PlanesNeedFreeLandNearAnOwnPort) {
  PlayerProductionPoints = 1000;
  HoldPortOnLand(10, 10);
  Ports[1].Owner = 2;  // the computer's port, land all round
  BuyOrRemoveUnit(NavalPlane, true);

  const u8 p = ++Ports[0].X;  // an own port in open sea
  Ports[p].X = 20;
  Ports[p].Y = 20;
  Ports[p].Owner = 1;
  GM(20, 20) = PlayerMajorPortPicture * 100;
  BuyOrRemoveUnit(NavalPlane, true);
  EXPECT_EQ(Messages(), (std::vector<i32>{255, 250}));
  EXPECT_EQ(Listed(NavalPlane), 0);

  OBJ[60050].Active = 1;  // the one land cell, 3 cells off, holds a unit
  OBJ[60050].POZADINA = PlainLand;
  GM(22, 23) = 60050;
  BuyOrRemoveUnit(NavalPlane, true);
  EXPECT_EQ(Messages().back(), 250);
  GM(23, 17) = PlainLand;  // free land at the corner of the square
  BuyOrRemoveUnit(NavalPlane, true);
  EXPECT_EQ(Listed(NavalPlane), 1);
  EXPECT_EQ(Messages().size(), 3u);
}

// What a restriction does not name can be bought, and exactly the price buys a unit.
TEST_F(Purchases, RestrictionsLetOtherTypesThroughAndTheLastPointPays) {
  struct Case {
    u8 restriction;
    u8 type;
  };
  const Case cases[] = {{2, Destroyer}, {3, Carrier}, {4, Battleship}, {0, Submarine}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    OpenList();
    CurrentScenario.Restriction = c.restriction;
    PlayerProductionPoints = Price(c.type);
    BuyOrRemoveUnit(c.type, true);
    EXPECT_EQ(PlayerProductionPoints, 0);
    EXPECT_EQ(Listed(c.type), 1);
  }
  EXPECT_TRUE(Messages().empty());
}

// Up to 14 cruisers or 20 others of a type, counting those in play with the listed ones.
TEST_F(Purchases, CountLimitCountsUnitsInPlayAndOnTheList) {
  PlayerProductionPoints = 10000;
  InPlay(Cruiser, 10);
  InPlay(Destroyer, 20);
  InPlay(Submarine, 19);
  OBJ[PlayerUnitBase + 1].Active = 0;  // a sunk cruiser no longer counts
  for (int k = 0; k < 5; ++k) BuyOrRemoveUnit(Cruiser, true);
  EXPECT_EQ(Listed(Cruiser), 5);
  EXPECT_TRUE(Messages().empty());

  BuyOrRemoveUnit(Cruiser, true);
  BuyOrRemoveUnit(Destroyer, true);
  BuyOrRemoveUnit(Submarine, true);
  BuyOrRemoveUnit(Submarine, true);
  EXPECT_EQ(Listed(Cruiser), 5);
  EXPECT_EQ(Listed(Destroyer), 0);
  EXPECT_EQ(Listed(Submarine), 1);
  EXPECT_EQ(PlayerProductionPoints, 10000 - 5 * Price(Cruiser) - Price(Submarine));
  EXPECT_EQ(Messages(), (std::vector<i32>{-1, -1, -1}));
  for (const ScreenCall& call : screen.CallsOf(ScreenCallKind::ShowMessageBox))
    EXPECT_EQ(call.Text, "YOU CANT HAVE MORE UNITS OF THIS TYPE.");
}

// A full row of two-cell ships reaches the last slot of the table and no further.
TEST_F(Purchases, FourteenCruisersFillSlotsUpToTheLast) {
  PlayerProductionPoints = 10000;
  for (int k = 0; k < 15; ++k) BuyOrRemoveUnit(Cruiser, true);
  EXPECT_EQ(Listed(Cruiser), 14);
  EXPECT_NE(Slot(28, Cruiser), EmptyPurchaseSlot);
  EXPECT_EQ(Messages(), std::vector<i32>{-1});
}

// One-cell units take one slot each with the east-facing picture; two-cell ships take two,
// stern first; a removal empties the last bought unit's slots and refunds its price.
TEST_F(Purchases, SlotsFillInOrderAndRemovalEmptiesTheLast) {
  PlayerProductionPoints = 1000;
  const u16 destroyerPicture = UnitTypes[Destroyer].PictureRow * 8;
  const u16 bow = UnitTypes[Cruiser].PictureRow * 8;
  const u16 stern = (UnitTypes[Cruiser].PictureRow + 1) * 8;

  for (int k = 0; k < 3; ++k) BuyOrRemoveUnit(Destroyer, true);
  BuyOrRemoveUnit(Destroyer, false);
  EXPECT_EQ(Listed(Destroyer), 2);
  EXPECT_EQ(Slot(1, Destroyer), destroyerPicture);
  EXPECT_EQ(Slot(2, Destroyer), destroyerPicture);
  EXPECT_EQ(Slot(3, Destroyer), EmptyPurchaseSlot);

  BuyOrRemoveUnit(Cruiser, true);
  BuyOrRemoveUnit(Cruiser, true);
  EXPECT_EQ((std::vector<u16>{Slot(1, Cruiser), Slot(2, Cruiser), Slot(3, Cruiser), Slot(4, Cruiser)}),
            (std::vector<u16>{stern, bow, stern, bow}));
  BuyOrRemoveUnit(Cruiser, false);
  EXPECT_EQ(Listed(Cruiser), 1);
  EXPECT_EQ(Slot(2, Cruiser), bow);
  EXPECT_EQ(Slot(3, Cruiser), EmptyPurchaseSlot);
  EXPECT_EQ(Slot(4, Cruiser), EmptyPurchaseSlot);
  EXPECT_EQ(PlayerProductionPoints, 1000 - 2 * Price(Destroyer) - Price(Cruiser));
  EXPECT_EQ(Slot(0, Destroyer), EmptyPurchaseSlot);  // slot 0 is never drawn and stays empty
}

// Removal makes none of the purchase tests and does nothing with nothing listed; a type not
// on sale is neither bought nor removed.
TEST_F(Purchases, RemovalIgnoresTheRulesAndNeedsAListedUnit) {
  PlayerProductionPoints = 100;
  BuyOrRemoveUnit(Destroyer, true);
  InPlay(Destroyer, 30);
  CurrentScenario.Restriction = 1;
  BuyOrRemoveUnit(Destroyer, false);
  EXPECT_EQ(PlayerProductionPoints, 100);
  EXPECT_EQ(Listed(Destroyer), 0);

  const ListState before = List();
  BuyOrRemoveUnit(Destroyer, false);  // units bought at an earlier opening stay
  BuyOrRemoveUnit(2, true);           // a transport is not on sale
  BuyOrRemoveUnit(0, false);
  EXPECT_EQ(List(), before);
  EXPECT_TRUE(screen.Calls.empty());
}

// Whatever is bought, refused and removed, points plus the listed prices stay the points
// at the opening.
TEST_F(Purchases, PointsAndListedPricesKeepTheOpeningTotal) {
  PlayerProductionPoints = 700;
  InPlay(Battleship, 13);
  const u8 types[] = {Destroyer, Cruiser, Battleship, Carrier, Submarine, 90, 20};
  u32 draw = 12345;
  for (int step = 0; step < 300; ++step) {
    draw = draw * 1103515245u + 12345u;
    const u8 type = types[(draw >> 8) % std::size(types)];
    BuyOrRemoveUnit(type, (draw >> 20) % 3 != 0);
    i32 listed = 0;
    for (u8 row = 1; row <= PurchasableTypeCount; ++row)
      listed += PurchaseCounts[row] * Price(PurchaseRowToType(row));
    ASSERT_EQ(PlayerProductionPoints + listed, 700) << "step " << step;
    ASSERT_GE(PlayerProductionPoints, 0);
  }
  EXPECT_LE(Listed(Battleship), 1);
}

// PURCHASE and REMOVE click first, then act on the selected row's type.
TEST_F(Purchases, ButtonsClickThenActOnTheSelectedRow) {
  PlayerProductionPoints = 0;
  BuyUnitOfRow(TypeToPurchaseRow(Destroyer));
  ASSERT_EQ(screen.Calls.size(), 2u);
  EXPECT_EQ(screen.Calls[0].Kind, ScreenCallKind::PlaySound);
  EXPECT_EQ(screen.Calls[0].A, 254);
  EXPECT_EQ(screen.Calls[1].A, 57);

  PlayerProductionPoints = 200;
  BuyUnitOfRow(TypeToPurchaseRow(Destroyer));
  RemoveUnitOfRow(TypeToPurchaseRow(Submarine));
  EXPECT_EQ(Listed(Destroyer), 1);
  RemoveUnitOfRow(TypeToPurchaseRow(Destroyer));
  EXPECT_EQ(Listed(Destroyer), 0);
  EXPECT_EQ(PlayerProductionPoints, 200);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::PlaySound).size(), 4u);
}

// A unit that FINISH could not create is not sold: with every player slot in use, or no sea
// left in the home areas for it, the purchase is refused with a message and costs nothing.
TEST_F(Purchases, WhatFinishCouldNotCreateIsNotSold) {
  PlayerProductionPoints = 10000;
  for (u8 type : {20, 30, 40, 46, 90}) InPlay(type, 20);
  OBJ[PlayerUnitBase + 7].Active = 0;  // one slot free again
  HoldPortOnLand(20, 20);
  BuyOrRemoveUnit(Destroyer, true);
  ListState before = List();
  BuyOrRemoveUnit(Destroyer, true);
  BuyOrRemoveUnit(NavalPlane, true);  // a plane needs a slot too
  EXPECT_EQ(List(), before);
  ASSERT_EQ(Messages(), (std::vector<i32>{-1, -1}));
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::ShowMessageBox)[0].Text, "YOU CANT HAVE MORE UNITS.");
  BuyOrRemoveUnit(Destroyer, false);
  BuyOrRemoveUnit(NavalPlane, true);  // the freed place goes to what is listed now
  EXPECT_EQ(Listed(NavalPlane), 1);

  // A home area with three cells of sea. FINISH creates rows in grid order, destroyers before
  // cruisers: a listed cruiser leaves no room for a destroyer placed ahead of it.
  for (u16 slot = 1; slot <= 100; ++slot) OBJ[PlayerUnitBase + slot] = UnitRecord{};
  GNOBROD = 0;
  OpenList();
  GM.Fill(PlainLand);
  GM(3, 10) = GM(4, 10) = GM(3, 11) = 0;
  ASSERT_LT(TypeToPurchaseRow(Destroyer), TypeToPurchaseRow(Cruiser));
  screen.Calls.clear();
  BuyOrRemoveUnit(Cruiser, true);
  before = List();
  BuyOrRemoveUnit(Destroyer, true);  // would take (3, 10) first and leave the cruiser no room
  BuyOrRemoveUnit(Cruiser, true);
  EXPECT_EQ(List(), before);
  ASSERT_EQ(Messages(), (std::vector<i32>{-1, -1}));
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::ShowMessageBox)[0].Text,
            "THERE IS NO ROOM LEFT FOR NEW SHIPS IN YOUR HOME AREA.");
  GM(3, 12) = GM(4, 12) = 0;  // room for the cruiser below the destroyer
  BuyOrRemoveUnit(Destroyer, true);
  EXPECT_EQ(Listed(Destroyer), 1);
  const i32 points = PlayerProductionPoints;
  EXPECT_EQ(FinishPurchases(), PurchaseExit::Briefing);
  EXPECT_EQ(PlayerProductionPoints, points);
  EXPECT_EQ(OBJ[60001].TIP, Destroyer);
  EXPECT_EQ(OBJ[60002].TIP, Cruiser);
  EXPECT_EQ(OBJ[60001].X, 3);
  EXPECT_EQ(OBJ[60001].Y, 10);
  EXPECT_EQ(OBJ[60002].X, 4);  // bow east of its stern
  EXPECT_EQ(OBJ[60002].Y, 12);
  EXPECT_TRUE(SetUpNotes.empty());
}

// FINISH with nothing listed and no unit in play: the box, and the screen stays open.
TEST_F(Purchases, FinishWithNothingToCommandStaysOpen) {
  std::vector<std::string> captions;
  const PurchaseExit exit = FinishPurchases([&](const std::string& c) { captions.push_back(c); });
  EXPECT_EQ(exit, PurchaseExit::StayOpen);
  EXPECT_EQ(captions, (std::vector<std::string>{"GENERATING NAMES...", "FINISH"}));
  ASSERT_EQ(screen.Calls.size(), 2u);
  EXPECT_EQ(screen.Calls[0].Kind, ScreenCallKind::PlaySound);
  EXPECT_EQ(screen.Calls[0].A, 253);
  EXPECT_EQ(screen.Calls[1].Kind, ScreenCallKind::ShowMessageBox);
  EXPECT_EQ(screen.Calls[1].Text, "YOU MUST BUY SOMETHING.");
}

// FINISH turns the list into units and goes on to the briefing before the first turn or
// for a loaded game, else to the HQ; a fleet in the upper player slots alone is enough.
TEST_F(Purchases, FinishCreatesTheListAndChoosesTheNextForm) {
  HomeArea(1, 1, 3, 10, 0);
  PlayerProductionPoints = 1000;
  BuyOrRemoveUnit(Destroyer, true);
  BuyOrRemoveUnit(Cruiser, true);
  EXPECT_EQ(FinishPurchases(), PurchaseExit::Briefing);
  EXPECT_EQ(OBJ[60001].TIP, Destroyer);
  EXPECT_EQ(OBJ[60002].TIP, Cruiser);
  EXPECT_EQ(OBJ[60002].Active, 1);
  EXPECT_NE(OBJ[60002].X, 0);
  EXPECT_EQ(GNOBROD, 2);
  EXPECT_EQ(PlayerProductionPoints, 1000 - Price(Destroyer) - Price(Cruiser));

  struct Case {
    u16 turn;
    u8 fromLoadedGame;
    PurchaseExit exit;
  };
  const Case cases[] = {{0, 0, PurchaseExit::Briefing}, {4, 0, PurchaseExit::Hq}, {4, 1, PurchaseExit::Briefing}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn * 10 + c.fromLoadedGame);
    OpenList();
    for (u16 slot = 1; slot <= 100; ++slot) OBJ[PlayerUnitBase + slot].Active = 0;
    OBJ[PlayerUnitBase + 60].Active = 1;
    GVREME = c.turn;
    BriefingFromGame = c.fromLoadedGame;
    EXPECT_EQ(FinishPurchases(), c.exit);
  }
  BriefingFromGame = 0;
  EXPECT_TRUE(screen.CallsOf(ScreenCallKind::ShowMessageBox).empty());
}

// Planes that wait to be placed go back only when no cell near an own port can take them:
// not while one free land cell is left, and the home cell of a plane placed earlier (which
// no other plane may take) or land by a computer port does not count. Each waiting plane
// goes back paid; a placed plane and the other units stay.
TEST_F(Purchases, WaitingPlanesGoBackPaidOnlyWhenNoLandIsLeft) {
  HoldPortOnLand(10, 10);
  Ports[1].Owner = 2;  // land all round, but the computer's
  const u8 p = ++Ports[0].X;  // an own port in open sea with two land cells near it
  Ports[p].X = 20;
  Ports[p].Y = 20;
  Ports[p].Owner = 1;
  GM(22, 22) = GM(18, 19) = PlainLand;
  // 60001: a plane placed on (18, 19) that flew on to (19, 21) after its first move.
  InPlay(NavalPlane, 3);
  InPlay(Destroyer, 1);
  UnitRecord& placed = OBJ[60001];
  placed.X = 19, placed.Y = 21, placed.X3 = 18, placed.Y3 = 19, placed.Acted = 1;
  GM(19, 21) = 60001;
  OBJ[60004].X = 25, OBJ[60004].Y = 25;
  GM(25, 25) = 60004;
  GNOAVION = 3;
  PlanesToDeploy = 2;
  PlaneBeingPlaced = 60003;
  PlayerProductionPoints = 5;

  // (22, 22) is left: the planes wait on.
  EXPECT_FALSE(SendBackPlanesWithoutLand());
  EXPECT_EQ(OBJ[60002].Active, 1);
  EXPECT_EQ(PlayerProductionPoints, 5);
  EXPECT_TRUE(screen.Calls.empty());

  // Taken by a unit: only the placed plane's home is left, which no plane may take.
  OBJ[60050].Active = 1;
  OBJ[60050].X = 22, OBJ[60050].Y = 22;
  OBJ[60050].POZADINA = PlainLand;
  GM(22, 22) = 60050;
  EXPECT_TRUE(SendBackPlanesWithoutLand());
  EXPECT_EQ(PlayerProductionPoints, 5 + 2 * Price(NavalPlane));
  for (u16 id : {60002, 60003}) {
    EXPECT_EQ(OBJ[id].Active, 0) << id;
    EXPECT_EQ(OBJ[id].TIP, 0) << id;
  }
  for (u16 id : {60001, 60004}) {  // on the map: they stay
    EXPECT_EQ(OBJ[id].Active, 1) << id;
    EXPECT_EQ(GM(OBJ[id].X, OBJ[id].Y), id) << id;
  }
  EXPECT_EQ(OBJ[60001].TIP, NavalPlane);
  EXPECT_EQ(GNOAVION, 1);
  EXPECT_EQ(PlanesToDeploy, 0);
  EXPECT_EQ(PlaneBeingPlaced, 0);
  ASSERT_EQ(Messages(), std::vector<i32>{-1});
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::ShowMessageBox)[0].Text,
            "There is no free land left near your ports. The planes not placed go back and their price is returned.");
  ASSERT_EQ(screen.CallsOf(ScreenCallKind::ShowScore).size(), 1u);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::ShowScore)[0].Text.rfind("PP:" + std::to_string(PlayerProductionPoints), 0), 0u);

  // Nothing waits any more: nothing goes back, nothing is said.
  screen.Calls.clear();
  EXPECT_FALSE(SendBackPlanesWithoutLand());
  EXPECT_EQ(PlayerProductionPoints, 5 + 2 * Price(NavalPlane));
  EXPECT_TRUE(screen.Calls.empty());
}

// A FINISH that buys no plane keeps the air deployment of the planes bought earlier that
// still wait to be placed; once none waits, such a FINISH starts none.
TEST_F(Purchases, FinishKeepsTheDeploymentOfPlanesStillWaiting) {
  static int hints = 0;
  hints = 0;
  StartAirDeploymentHint = [] { ++hints; };
  PlayerProductionPoints = 1000;
  HoldPortOnLand(20, 20);
  BuyOrRemoveUnit(NavalPlane, true);
  FinishPurchases();
  ASSERT_EQ(AirDeploymentMode, 1);
  EXPECT_EQ(hints, 1);
  const u16 plane = 60001;
  ASSERT_EQ(OBJ[plane].TIP, NavalPlane);

  struct Case {
    const char* what;
    u8 bought;  // a destroyer on the list, or nothing
  };
  for (const Case& c : {Case{"a ship bought", 1}, Case{"nothing bought", 0}}) {
    SCOPED_TRACE(c.what);
    OpenList();
    if (c.bought != 0) BuyOrRemoveUnit(Destroyer, true);
    FinishPurchases();
    EXPECT_EQ(AirDeploymentMode, 1);
    EXPECT_EQ(OBJ[plane].X, 0);
  }

  OBJ[plane].X = OBJ[plane].Y = 18;  // placed, and the deployment over
  AirDeploymentMode = 0;
  const int before = hints;
  OpenList();
  BuyOrRemoveUnit(Destroyer, true);
  FinishPurchases();
  EXPECT_EQ(AirDeploymentMode, 0);
  EXPECT_EQ(hints, before);
  StartAirDeploymentHint = nullptr;
}
