#pragma once
// A small battle field for the sweep, fire and marker tests: open sea 30 x 30, the unit
// types and fire patterns built, a recording screen installed.
#include <gtest/gtest.h>

#include <string>

#include "rules/recording_screen.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/units.h"
#include "state/unittypes.h"
#include "state/zones.h"

class CombatField : public ::testing::Test {
 protected:
  void SetUp() override {
    InitUnitTypes();
    BuildFirePatterns();
    ResetCampaignState();
    ResetGameState();
    MapWidth = MapHeight = 30;
    GM.Fill(0);
    GpM.Fill(0);
    AODSTREL.Fill(0);  // the game reset leaves the two contact lists alone
    AGONIC.Fill(0);
    AiGroups.Fill(GroupRecord{});
    for (long z = 1; z <= 26; ++z) AiZones[z] = ZoneRecord{};
    screen.Calls.clear();
    InstallScreen(&screen);
  }
  void TearDown() override { InstallScreen(nullptr); }

  // A unit of `type` in play on (x, y), with its type's range, armour and shots; a two-cell
  // ship gets its stern behind it. Player units are seen, computer units hidden.
  u16 Place(u16 id, u8 type, u8 x, u8 y, u8 heading = 0) {
    UnitRecord& u = OBJ[id];
    const UnitType& t = UnitTypes[type];
    u.TIP = type;
    u.Speed = t.Speed;
    u.Range = t.Range;
    u.oklop = t.Armor;
    u.PALJBA = t.Fire;
    u.Active = 1;
    u.IME = "  Unit " + std::to_string(id) + " ";
    u.VID = IsPlayerUnitId(id) ? 1 : 0;
    if (IsTwoCellType(type)) {
      UnitRecord& stern = OBJ[id + SternOffset];
      stern.TIP = type;
      stern.VID = u.VID;
    }
    PutUnitOnCell(id, x, y, heading);
    return id;
  }

  RecordingScreen screen;
};
