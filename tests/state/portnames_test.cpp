/*
 * Checks that a port is shown by its name from the table, or by its coordinates when no name is
 * available. The lookup depends on the scenario's texture row and the texture tile count, so the
 * test changes these between calls.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "state/gamestate.h"
#include "state/portnames.h"
#include "state/scenario.h"

TEST(PortNames, TableNameOrCoordinates) {
  ResetGameState();
  Ports[0].X = 12;
  Ports[2] = PortRecord{41, 17, 1, 1, 0, 1, 1};
  Ports[3] = PortRecord{5, 60, 2, 2, 0, 2, 0};
  Ports[11] = PortRecord{9, 9, 2, 2, 0, 2, 0};

  CurrentScenario.TextureRow = 9;
  TextureTileCount = 4;
  EXPECT_EQ(PortDisplayName(2), "Major Port Philipines");
  TextureTileCount = 3;  // only port 1 has a name now
  EXPECT_EQ(PortDisplayName(2), "Major Port 41-17");

  CurrentScenario.TextureRow = 8;
  // A high tile count rules itself out as the cause, leaving the table's own gaps to force the
  // coordinates.
  TextureTileCount = 40;
  EXPECT_EQ(PortDisplayName(3), "Port 5-60");  // empty entry
  EXPECT_EQ(PortDisplayName(11), "Port 9-9");   // past the table's ten columns
  EXPECT_THROW(PortDisplayName(0), TableIndexError);  // the count, not a port
  EXPECT_THROW(PortDisplayName(26), TableIndexError);

  CurrentScenario.TextureRow = 15;
  EXPECT_EQ(PortNameFromTable(3).view(), "San Francisc");
  EXPECT_EQ(PortNameFromTable(10).view(), "");
  EXPECT_TRUE(PortNameFromTable(0).empty());
  // Rows 18 and 0 give an empty name, not an error.
  CurrentScenario.TextureRow = 18;
  EXPECT_TRUE(PortNameFromTable(1).empty());
  CurrentScenario.TextureRow = 0;
  EXPECT_TRUE(PortNameFromTable(1).empty());
  CurrentScenario = ScenarioRecord{};
  ResetGameState();
}
