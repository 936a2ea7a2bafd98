#include <QScrollBar>

#include "display/typeicons.h"
#include "fixture.h"
#include "frontend/u80_uvod.h"
#include "rules/ports.h"
#include "state/units.h"
#include "state/map.h"

namespace {

constexpr u8 Destroyer = 43;  // price 50, sonar
constexpr u8 Cruiser = 53;    // two cells, price 80
constexpr u8 Fighter = 80;

int Row(u8 type) { return TypeToPurchaseRow(type); }

// What grid cell (column, row) shows on screen now.
QImage GridCell(int column, int row) {
  QTableWidget* grid = F6_KUPI->DG1;
  const QModelIndex index = grid->model()->index(row - 1, column);
  grid->scrollTo(index);
  QCoreApplication::processEvents();
  return grid->viewport()->grab(grid->visualRect(index)).toImage();
}

bool ShowsAPicture(const QImage& cell) {
  // An empty cell is one colour above the line across the row; a unit's picture is not.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < cell.width(); ++x)
      if (cell.pixel(x, y) != cell.pixel(0, 0)) return true;
  return false;
}

struct Purchase : Forms {
  // A campaign mission set up by the briefing, as the player finds it before the first turn.
  void SetUpCampaignMission() {
    GameType = 3;
    Difficulty = 2;
    ScenarioCode = 42;
    CampaignState.Name = "USA CAMPAIGN";
    F08_UVOD->Show();
    ASSERT_EQ(MissionInitialised, 1);
  }
};

}  // namespace

TEST(TypeIcons, EveryTypeHasItsPictureAndOthersNone) {
  InitUnitTypes();
  int defined = 0;
  std::array<int, 38> uses{};
  for (int t = 0; t <= 255; ++t) {
    const u8 picture = UnitTypeIconIndex(static_cast<u8>(t));
    if (!IsDefinedType(t)) {
      EXPECT_EQ(picture, NoTypePicture) << t;
      continue;
    }
    ++defined;
    ASSERT_LT(picture, 38) << t;
    ++uses[picture];
  }
  EXPECT_EQ(defined, 47);
  for (int p = 0; p < 38; ++p) EXPECT_GE(uses[p], 1) << p;
  const std::pair<u8, u8> samples[] = {{76, 0}, {74, 2}, {83, 13}, {96, 21}, {2, 23}, {100, 26}, {72, 27}, {68, 37}};
  for (auto [type, picture] : samples) EXPECT_EQ(UnitTypeIconIndex(type), picture) << int(type);
}

// The road from the briefing's PURCHASE through buying and removing by clicks to FINISH,
// then a second opening that starts empty.
TEST_F(Purchase, BuyAndRemoveByClicksThenFinishToTheBriefing) {
  SetUpCampaignMission();
  PlayerProductionPoints = 400;
  const std::vector<u16> before = LivingPlayerUnits();
  Click(F08_UVOD->SBTproduct);
  ASSERT_TRUE(F6_KUPI->isVisible());
  EXPECT_FALSE(F08_UVOD->isVisible());
  EXPECT_EQ(Form::Active(), F6_KUPI);
  EXPECT_EQ(Caption(F6_KUPI->LbLOVA), "400");
  EXPECT_EQ(F6_KUPI->SelectedRow(), 1);

  ClickPurchaseRow(Row(Destroyer));
  EXPECT_EQ(F6_KUPI->SelectedRow(), Row(Destroyer));
  for (int k = 0; k < 3; ++k) Click(F6_KUPI->btKUPI);
  ClickPurchaseRow(Row(Cruiser));
  Click(F6_KUPI->btKUPI);
  EXPECT_EQ(Caption(F6_KUPI->LbLOVA), std::to_string(400 - 3 * 50 - 80));
  EXPECT_EQ(PurchaseCounts[Row(Destroyer)], 3);
  EXPECT_TRUE(ShowsAPicture(GridCell(TF6_KUPI::kFirstSlotColumn + 2, Row(Destroyer))));
  EXPECT_TRUE(ShowsAPicture(GridCell(TF6_KUPI::kFirstSlotColumn + 1, Row(Cruiser))));  // the bow
  Shot("purchase_bought_fleet");

  // REMOVE takes the last destroyer off the list and off the grid, and pays it back.
  ClickPurchaseRow(Row(Destroyer));
  Click(F6_KUPI->btVRATI);
  EXPECT_EQ(Caption(F6_KUPI->LbLOVA), std::to_string(400 - 2 * 50 - 80));
  EXPECT_EQ(PurchaseCounts[Row(Destroyer)], 2);
  EXPECT_FALSE(ShowsAPicture(GridCell(TF6_KUPI::kFirstSlotColumn + 2, Row(Destroyer))));
  EXPECT_TRUE(ShowsAPicture(GridCell(TF6_KUPI::kFirstSlotColumn + 1, Row(Destroyer))));
  // REMOVE on a row with nothing listed does nothing and shows nothing.
  ClickPurchaseRow(Row(Fighter));
  Click(F6_KUPI->btVRATI);
  EXPECT_EQ(Caption(F6_KUPI->LbLOVA), std::to_string(400 - 2 * 50 - 80));
  EXPECT_TRUE(Messages().empty());

  // FINISH creates the listed units and brings the briefing back at turn 0.
  Click(F6_KUPI->BTfinish);
  EXPECT_FALSE(F6_KUPI->isVisible());
  EXPECT_TRUE(F08_UVOD->isVisible());
  EXPECT_EQ(Caption(F6_KUPI->BTfinish), "FINISH");
  const std::vector<u16> after = LivingPlayerUnits();
  EXPECT_EQ(after.size(), before.size() + 3);
  EXPECT_EQ(PlayerProductionPoints, 400 - 2 * 50 - 80);

  // A second opening starts with an empty list: nothing to remove, nothing shown.
  Click(F08_UVOD->SBTproduct);
  ASSERT_TRUE(F6_KUPI->isVisible());
  EXPECT_EQ(F6_KUPI->SelectedRow(), 1);
  for (int r = 0; r <= 41; ++r) EXPECT_EQ(PurchaseCounts[r], 0) << r;
  EXPECT_FALSE(ShowsAPicture(GridCell(TF6_KUPI::kFirstSlotColumn, Row(Destroyer))));
  ClickPurchaseRow(Row(Destroyer));
  Click(F6_KUPI->btVRATI);
  EXPECT_EQ(PlayerProductionPoints, 400 - 2 * 50 - 80);
  Click(F6_KUPI->BTfinish);  // the fleet from before is enough to command
  EXPECT_TRUE(F08_UVOD->isVisible());
}

// Each refusal shows its message, and what was bought before it is still listed, shown
// and counted after the message closed.
TEST_F(Purchase, RefusalsShowTheirMessageAndKeepTheList) {
  SetUpCampaignMission();
  PlayerProductionPoints = 130;
  Click(F08_UVOD->SBTproduct);
  ClickPurchaseRow(Row(Destroyer));
  Click(F6_KUPI->btKUPI);
  ClickPurchaseRow(Row(Cruiser));
  Click(F6_KUPI->btKUPI);  // 80 > 80 left? no: 130 - 50 = 80, the last point pays
  EXPECT_EQ(Caption(F6_KUPI->LbLOVA), "0");
  ClickPurchaseRow(Row(Destroyer));
  Click(F6_KUPI->btKUPI);
  EXPECT_EQ(Messages(), std::vector<int>{57});

  PlayerProductionPoints = 5000;
  struct Case {
    u8 restriction;
    u8 type;
    int message;
  } cases[] = {{1, Destroyer, 251}, {2, 13, 252}, {3, Fighter, 253}, {4, 70, 254}, {4, Fighter, 254}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    screen.Calls.clear();
    CurrentScenario.Restriction = c.restriction;
    ClickPurchaseRow(Row(c.type));
    Click(F6_KUPI->btKUPI);
    EXPECT_EQ(Messages(), std::vector<int>{c.message});
  }
  CurrentScenario.Restriction = 0;

  // Planes with no own port, then with ports but no free land near them.
  screen.Calls.clear();
  std::vector<u8> owners;
  for (u8 p = 1; p <= PortCount(); ++p) owners.push_back(Ports[p].Owner), Ports[p].Owner = 2;
  ClickPurchaseRow(Row(Fighter));
  Click(F6_KUPI->btKUPI);
  for (u8 p = 1; p <= PortCount(); ++p) Ports[p].Owner = owners[p - 1];
  ASSERT_TRUE(HasFreeLandNearOwnPort());
  const auto saved = GM;
  for (u8 p = 1; p <= PortCount(); ++p)
    if (Ports[p].Owner == 1)
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
          if (OnMap(Ports[p].X + dx, Ports[p].Y + dy)) GM(Ports[p].X + dx, Ports[p].Y + dy) = 0;  // sea
  Click(F6_KUPI->btKUPI);
  GM = saved;
  EXPECT_EQ(Messages(), (std::vector<int>{255, 250}));

  EXPECT_EQ(PurchaseCounts[Row(Destroyer)], 1);
  EXPECT_EQ(PurchaseCounts[Row(Cruiser)], 1);
  EXPECT_TRUE(ShowsAPicture(GridCell(TF6_KUPI::kFirstSlotColumn, Row(Destroyer))));
  EXPECT_TRUE(F6_KUPI->isVisible());
}

// From the HQ during the mission: FINISH brings the HQ back, the game screen stays hidden
// until RETURN TO GAME.
TEST_F(Purchase, FromTheHqFinishReturnsToTheHq) {
  SetUpCampaignMission();
  F08_UVOD->Close();
  GVREME = 3;
  PlayerProductionPoints = 100;
  Form1->Show();
  WhileModal(*F95_HQ, [] {
    Click(F95_HQ->btBUY);
    EXPECT_FALSE(Form1->isVisible());
    ASSERT_TRUE(F6_KUPI->isVisible());
    EXPECT_EQ(Form::Active(), F6_KUPI);
    ClickPurchaseRow(Row(Destroyer));
    ClickAsThePlayer(F6_KUPI->btKUPI);  // over the HQ, whose modal loop runs on
    EXPECT_EQ(PurchaseCounts[Row(Destroyer)], 1);
    Click(F6_KUPI->BTfinish);
    EXPECT_FALSE(F6_KUPI->isVisible());
    EXPECT_EQ(Form::Active(), F95_HQ);
    Click(F95_HQ->btRETURN);
  });
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(F95_HQ->isVisible());
  EXPECT_EQ(PlayerProductionPoints, 50);
}

// The info panel follows the selected row: sonar types light their pattern aqua, others
// with the pattern picture, and auxiliaries light nothing.
TEST_F(Purchase, InfoPanelShowsTheSelectedType) {
  PlayerSide = 1;
  F6_KUPI->Show();
  auto panel = [] { return F6_KUPI->pbISPIS->pixmap().toImage(); };
  const QRgb aqua = qRgb(0, 255, 255), blue = qRgb(0, 0, 255), navy = qRgb(0, 0, 128);
  // Cell (dx, dy) of the pattern at its centre pixel.
  auto cell = [&](int dx, int dy) { return panel().pixel(170 + 8 * dx + 3, 96 + 8 * dy + 3); };
  ClickPurchaseRow(Row(Destroyer));  // range 1: the 3 x 3 square
  EXPECT_EQ(cell(1, 1), aqua);
  EXPECT_EQ(cell(2, 0), blue);
  EXPECT_EQ(cell(0, 0), navy);
  ClickPurchaseRow(Row(Cruiser));  // range 2, no sonar
  EXPECT_NE(cell(2, 0), blue);
  EXPECT_NE(cell(2, 0), aqua);
  EXPECT_EQ(cell(2, 1), blue);
  ClickPurchaseRow(Row(90));
  for (int d = -3; d <= 3; ++d) EXPECT_EQ(cell(d, 1), blue) << d;
  // No FIRE number: the grey box behind it is not drawn, the ten bars are empty silver.
  EXPECT_EQ(panel().pixel(75 + 2, 75 + 3), qRgb(192, 192, 192));
  EXPECT_EQ(panel().pixel(60, 76), qRgb(128, 128, 128));
  Shot("purchase_info_auxiliary");
}
