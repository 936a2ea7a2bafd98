#pragma once
// Small hand-made positions for the opponent's tests: a cleared game, zones and sectors
// set directly, computer units standing where a test wants them.
#include <gtest/gtest.h>

#include "core/clock.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/zones.h"

inline void SetZone(u8 z, u8 size, u8 x0, u8 y0, u8 port = 0, u8 side = 1) {
  ZoneRecord& zone = AiZones[z];
  zone.Size = size;
  zone.X0 = x0;
  zone.Y0 = y0;
  zone.Port = port;
  zone.Side = side;
}

  // A computer unit in play of `type` in group `group`, standing on (x, y) if given.
inline UnitRecord& ComputerUnit(u8 slot, u8 type, u8 group, u8 x = 0, u8 y = 0) {
  const u16 id = static_cast<u16>(EnemyUnitBase + slot);
  UnitRecord& unit = OBJ[id];
  unit.Active = 1;
  unit.TIP = type;
  unit.GRUPA = group;
  unit.X = x;
  unit.Y = y;
  if (x != 0) GM(x, y) = id;
  if (slot > EnemyShipCount) EnemyShipCount = slot;
  return unit;
}

// Every test starts from a cleared game on a fake clock, in the release build.
class OpponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    AiZones.Fill(ZoneRecord{});
    GFINALE = 1;
    InstallClock(&clock);
  }
  void TearDown() override { InstallClock(nullptr); }

  FakeClock clock{1000, 1};
};
