// The briefing of each side as the player sees it, over the generated side picture: the
// labels stand on the calm board of the picture. With MAREVIA_SHOTS naming a folder the
// screens are saved there as briefing-<side>.png for looking at.
#include <cstdlib>
#include <string>

#include "../hq/fixture.h"
#include "frontend/u80_uvod.h"
#include "state/forces.h"
#include "state/mapfile.h"

namespace {

struct Briefings : Forms {};

// The player's flag stands in its box and the side picture under it has none of its own:
// around the box the picture is the even dark board.
TEST_F(Briefings, EachSideOverItsOwnPicture) {
  struct Case {
    u8 code;
    u8 side;
    const char* name;
  } cases[] = {{42, 1, "briefing-usa"}, {147, 2, "briefing-germany"}, {77, 3, "briefing-britain"}, {37, 4, "briefing-japan"}};
  for (const Case& c : cases) {
    ResetGameState();
    GameType = 2;
    Difficulty = 3;
    ScenarioCode = c.code;
    ScenarioNumber = static_cast<u8>(ScenarioNumberForCode(c.code));
    LoadScenarioDetails(ScenarioNumber);
    MapNumber = CurrentScenario.MapNumber;
    PlayerSide = CurrentScenario.PlayerSide;
    EnemySide = CurrentScenario.EnemySide;
    PlayerProductionPoints = CurrentScenario.ProductionPoints;
    ClearMap();
    ASSERT_TRUE(LoadMapFile(MapNumber).Ok) << int(c.code);
    F08_UVOD->Show();
    ASSERT_EQ(PlayerSide, c.side);
    EXPECT_EQ(F08_UVOD->LbIMEsc->text().toStdString(), CurrentScenario.Name.str());
    const QImage screen = F08_UVOD->canvas().Image();
    const QRgb board = screen.pixel(120, 56);
    for (const QPoint at : {QPoint(10, 50), QPoint(85, 55), QPoint(45, 36), QPoint(45, 77)}) {
      const QRgb p = screen.pixel(at);
      EXPECT_LE(std::abs(qRed(p) - qRed(board)) + std::abs(qGreen(p) - qGreen(board)) + std::abs(qBlue(p) - qBlue(board)), 6)
          << c.name << " at " << at.x() << ", " << at.y();
    }
    Shot(c.name);
    F08_UVOD->Close();
  }
}

}  // namespace
