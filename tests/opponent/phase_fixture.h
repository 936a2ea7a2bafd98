#pragma once
// The fixture map of the enemy-phase tests, 54 x 32: both home areas in the top corners,
// two linked open zones (5 on the left, 6 on the right with an island at column 40, rows
// 10..13), and below them the harbour zone 7 with the player's major port at (24, 29) on
// a shore; the bottom two rows are land.
#include <gtest/gtest.h>

#include <string>

#include "core/paths.h"
#include "fixture.h"
#include "opponent/sectors.h"
#include "rules/recording_screen.h"
#include "state/mapfile.h"
#include "state/scenario.h"
#include "state/units.h"
#include "state/unittypes.h"

class PhaseMap : public OpponentTest {
 protected:
  void SetUp() override {
    OpponentTest::SetUp();
    InitUnitTypes();
    BuildFirePatterns();
    AODSTREL.Fill(0);
    AGONIC.Fill(0);
    AiGroups.Fill(GroupRecord{});
    for (long g = 1; g <= 20; ++g) AiGroups[g].Number = static_cast<u8>(g);
    GameFolder = MAREVIA_FIXTURES "/opponent";
    Objectives[1].Kind = 1;  // conquest: the harbour stays a major port
    PlayerSide = 1;
    EnemySide = 2;
    CurrentScenario = ScenarioRecord{};
    GameOver = 0;  // not part of the game reset
    ClearMap();
    const MapLoadResult loaded = LoadMapFile(2);
    ASSERT_TRUE(loaded.Ok) << loaded.Text();
    ASSERT_EQ(PrepareAiZones(), "");
    InstallScreen(&screen);
  }
  void TearDown() override {
    InstallScreen(nullptr);
    OpponentTest::TearDown();
  }

  // A one-cell unit of `type` in play on (x, y) with its type's speed, range, armour and
  // shots; player units are seen.
  u16 Place(u16 id, u8 type, u8 x, u8 y, u8 group = 0) {
    CreateUnitOnMap(id, type, {x, y});
    UnitRecord& u = OBJ[id];
    u.Speed = UnitTypes[type].Speed;
    u.GRUPA = group;
    u.IME = "Unit " + std::to_string(id);
    if (IsPlayerUnitId(id)) {
      if (id - PlayerUnitBase > GNOBROD) GNOBROD = static_cast<u8>(id - PlayerUnitBase);
    } else if (id - EnemyUnitBase > EnemyShipCount) {
      EnemyShipCount = static_cast<u8>(id - EnemyUnitBase);
    }
    return id;
  }

  // Group g of the given ships in zone z.
  void MakeGroup(u8 g, u8 z, std::initializer_list<u16> ships) {
    GroupRecord& group = AiGroups[g];
    group.Zone = z;
    long slot = 1;
    for (u16 id : ships) {
      group.Ships[slot++] = id;
      if (OBJ[id].Active) ++group.ShipCount;
      OBJ[id].GRUPA = g;
      OBJ[id].ZONA = z;
    }
    if (g > AiGroupCount) AiGroupCount = g;
  }

  RecordingScreen screen;
};
