#include "fixture.h"

namespace {

void Lost(u8 type, u8 side) {
  const u8 n = ++LossLog[0].TypeId;
  LossLog[n] = LossEntry{type, side};
}

// The page as the form shows it now.
QImage Page(u8 page) {
  FleetPage = page;
  F90_FLOTA->Show();
  F90_FLOTA->RepaintNow();
  QImage image = F90_FLOTA->canvas().Image().copy();
  F90_FLOTA->Close();
  return image;
}

// Whether square (x1, y1)-(x2, y2) differs between two pictures of the page.
bool Differs(const QImage& a, const QImage& b, int x1, int y1, int x2, int y2) {
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return true;
  return false;
}

using Fleet = InMission;

// The form draws the page at (2, 4): a slot at (x, y) of the page is at (x + 2, y + 4).
constexpr int kDx = 2, kDy = 4;

}  // namespace

TEST(FleetTables, CategoriesAndClassCells) {
  InitUnitTypes();
  struct Case {
    u8 type;
    int category, row, cell;
  } cases[] = {{73, 1, 1, 3}, {71, 1, 2, 3}, {66, 2, 3, 1}, {87, 7, 11, 4}, {53, 3, 5, 2}, {54, 3, 6, 3},
               {43, 4, 7, 2}, {23, 5, 8, 3}, {30, 5, 8, 1}, {10, 6, 9, 4}, {13, 6, 9, 3}, {88, 7, 10, 1},
               {80, 7, 11, 2}, {2, 8, 12, 3}, {90, 8, 12, 3}, {93, 8, 12, 2}, {96, 8, 12, 1}, {6, 8, 12, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    EXPECT_EQ(FleetCategory(c.type), c.category);
    int row = 0, cell = 0;
    ASSERT_TRUE(LossClassCellOf(c.type, row, cell));
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(cell, c.cell);
  }
  int row = 0, cell = 0;
  EXPECT_FALSE(LossClassCellOf(103, row, cell));  // port artillery has no cell
  EXPECT_EQ(FleetCategory(103), 0);
  // Every type on the order of battle has a class cell.
  for (int t = 1; t < 100; ++t)
    if (IsDefinedType(t)) {
      EXPECT_TRUE(LossClassCellOf(static_cast<u8>(t), row, cell)) << t;
    }
}

// Sixteen destroyers: fifteen drawn; nine transporters all drawn, the ninth below the
// panel; a cruiser stands bow up over two cells.
TEST_F(Fleet, OrderOfBattleFillsThePanels) {
  const QImage empty = Page(1);
  AddLivingUnits(43, 15);
  AddLivingUnits(2, 9);
  AddLivingUnits(53, 1);
  AddLivingUnits(80, 9);
  const QImage fifteen = Page(1);
  AddLivingUnits(43, 1);
  const QImage sixteen = Page(1);
  EXPECT_EQ(fifteen, sixteen);
  const FleetPanel& destroyers = FleetPanels[4];
  for (int n = 0; n < 15; ++n) {
    const int x = destroyers.X + (n % 5) * 42 + kDx, y = destroyers.Y + (n / 5) * 42 + kDy;
    EXPECT_TRUE(Differs(empty, fifteen, x, y, x + 42, y + 42)) << n;
  }
  const FleetPanel& transporters = FleetPanels[8];
  const int tx = transporters.X + kDx, ty = transporters.Y + 42 + kDy;  // the ninth, in a second row
  EXPECT_TRUE(Differs(empty, fifteen, tx, ty, tx + 42, std::min(ty + 42, 600)));
  const FleetPanel& air = FleetPanels[7];
  const int ax = air.X + 8 * 42 + kDx, ay = air.Y + kDy;  // a ninth plane would stand here
  EXPECT_FALSE(Differs(empty, fifteen, ax, ay, ax + 42, ay + 42));
  const FleetPanel& cruisers = FleetPanels[3];
  const int cx = cruisers.X + kDx, cy = cruisers.Y + kDy;
  EXPECT_TRUE(Differs(empty, fifteen, cx, cy, cx + 42, cy + 42));
  EXPECT_TRUE(Differs(empty, fifteen, cx, cy + 42, cx + 42, cy + 84));
  FleetPage = 1;
  F90_FLOTA->Show();
  Shot("fleet_order_of_battle");
  F90_FLOTA->Close();
}

// Known losses of both sides: the counts of each side's class cells and a picture per loss
// in the row of its category.
TEST_F(Fleet, LossesPageCountsAndShowsEachSide) {
  const QImage none = Page(2);
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(LossClassTable[r][c].Count, 0);
  EXPECT_EQ(LossClassTable[7][2].Code, "DE");
  Lost(87, 1);
  Lost(87, 1);
  Lost(10, 1);
  Lost(53, 1);
  Lost(66, 2);
  Lost(13, 2);
  Lost(93, 2);
  const QImage losses = Page(2);
  // The table holds the last side drawn: the enemy's.
  EXPECT_EQ(LossClassTable[3][1].Count, 1);   // BH, Heavy Battleship
  EXPECT_EQ(LossClassTable[11][4].Count, 0);  // BH, Heavy Bomber: the player's loss only
  EXPECT_EQ(LossClassTable[9][3].Count, 1);   // SU
  EXPECT_EQ(LossClassTable[9][4].Count, 0);   // SL: the player's
  EXPECT_EQ(LossClassTable[12][2].Count, 1);  // TR, the auxiliary ship
  auto square = [&](int x, int row, int k) {
    const int px = x + 100 + 21 * (k - 1) + kDx, py = 310 + 22 * (row - 1) + kDy;
    return Differs(none, losses, px, py, px + 21, py + 21);
  };
  EXPECT_TRUE(square(2, 10, 1));  // two heavy bombers in the aircraft row
  EXPECT_TRUE(square(2, 10, 2));
  EXPECT_FALSE(square(2, 10, 3));
  EXPECT_TRUE(square(2, 9, 1));   // the light submarine
  EXPECT_TRUE(square(2, 5, 1));   // the cruiser, its stern below
  EXPECT_TRUE(square(400, 3, 1));
  EXPECT_TRUE(square(400, 9, 1));
  EXPECT_TRUE(square(400, 12, 1));
  EXPECT_FALSE(square(400, 10, 1));
  FleetPage = 2;
  F90_FLOTA->Show();
  Shot("fleet_losses");
  F90_FLOTA->Close();
}
