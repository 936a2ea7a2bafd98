#include "fixture.h"

#include "rules/reach.h"

namespace {

TEST_F(GameScreen, FirstActivationSetsTheMissionUpOnce) {
  StartMission();
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(GVREME, 1);
  EXPECT_EQ(banners, 1);
  EXPECT_EQ(codes, (std::vector<int>{1}));
  EXPECT_EQ(GameMode, 1);
  EXPECT_TRUE(IsPlayerUnitId(GMARKobj));
  EXPECT_EQ(Form1->sbtSTR->text(), "STR");
  EXPECT_FALSE(Form1->lbENDTURNPORUKA->isVisible());
  EXPECT_FALSE(Form1->BtPARE->isVisible());
  EXPECT_TRUE(Form1->InfoBitmapsMade);
  Shot("game_first");
  // Activations after a modal form only re-hide and re-show.
  QTest::mouseClick(Form1->btHQ, Qt::LeftButton);
  EXPECT_EQ(hqShown, 1);
  EXPECT_EQ(GVREME, 1);
  EXPECT_EQ(banners, 1);
}

}  // namespace
