#pragma once
// A clean game on an empty 40 x 40 sea, with a recording screen installed and helpers to
// put units and ports on it.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/clock.h"
#include "rules/recording_screen.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/units.h"
#include "state/unittypes.h"
#include "state/zones.h"

constexpr MapCell kLand = PlainLand;
constexpr MapCell kPlayerMajorPort = PlayerMajorPortPicture * 100;
constexpr MapCell kComputerMajorPort = ComputerMajorPortPicture * 100;
constexpr MapCell kPlayerMinorPort = PlayerMinorPortPicture * 100;
constexpr MapCell kComputerMinorPort = ComputerMinorPortPicture * 100;

class RulesGame : public ::testing::Test {
 protected:
  void SetUp() override {
    InitUnitTypes();
    GameType = 2;
    ResetGameState();
    ResetCampaignState();
    GameType = 2;
    Difficulty = 2;
    for (GroupRecord& g : AiGroups) g = GroupRecord{};
    MapWidth = MapHeight = 40;
    GM.Fill(0);
    GpM.Fill(0);
    InstallClock(&clock_);
    InstallScreen(&screen);
  }
  void TearDown() override {
    InstallScreen(nullptr);
    InstallClock(nullptr);
  }

  // A unit in play of `type` on (x, y); a two-cell ship's stern lies behind it by `heading`.
  // The slot counts of both sides grow to cover it.
  u16 Unit(u16 id, u8 type, u8 x, u8 y, u8 heading = 0) {
    UnitRecord& u = OBJ[id];
    u = UnitRecord{};
    u.TIP = type;
    u.Active = 1;
    u.oklop = UnitTypes[type].Armor;
    u.PALJBA = UnitTypes[type].Fire;
    u.VID = 1;
    PutUnitOnCell(id, x, y, heading);
    if (IsTwoCellType(type)) OBJ[id + SternOffset].TIP = type;
    if (IsPlayerUnitId(id)) {
      GNOBROD = std::max<u8>(GNOBROD, static_cast<u8>(id - PlayerUnitBase));
    } else {
      EnemyShipCount = std::max<u8>(EnemyShipCount, static_cast<u8>(id - EnemyUnitBase));
    }
    return id;
  }

  // Lifts a one-cell unit off the map, giving its cell back, so another can take it.
  static void Lift(u16 id) {
    UnitRecord& u = OBJ[id];
    GM(u.X, u.Y) = u.POZADINA;
    u.X = u.Y = 0;
  }

  // Appends a port; its cell gets the picture of its owner and class.
  u8 Port(u8 x, u8 y, u8 owner, u8 portClass, u8 zone = 0) {
    const u8 p = static_cast<u8>(Ports[0].X + 1);
    Ports[0].X = p;
    PortRecord& port = Ports[p];
    port = PortRecord{};
    port.X = x;
    port.Y = y;
    port.Owner = owner;
    port.InitialOwner = owner;
    port.PortClass = portClass;
    port.Zone = zone;
    port.CaptureScored = owner == 1 && portClass == 1 ? 1 : 0;
    const bool major = portClass == 1;
    GM(x, y) = owner == 1 ? (major ? kPlayerMajorPort : kPlayerMinorPort) : (major ? kComputerMajorPort : kComputerMinorPort);
    return p;
  }

  void Land(u8 x0, u8 y0, u8 x1, u8 y1) {
    for (u8 x = x0; x <= x1; ++x)
      for (u8 y = y0; y <= y1; ++y) GM(x, y) = kLand;
  }

  void Objective(u8 kind, u8 major, u8 victory, u8 minor) {
    Objectives[1].Kind = kind;
    Objectives[1].Thresholds[1] = major;
    Objectives[1].Thresholds[2] = victory;
    Objectives[1].Thresholds[3] = minor;
  }

  FakeClock clock_{1000, 1};
  RecordingScreen screen;
};
