/*
 * Checks the sentences built for objectives, the two-line restriction texts and the units shown
 * with objective limits. The objective texts draw on the unit types, the objective slots and the
 * scenario's texture row, so these are set up before the cases are built. The scenario record is
 * global too, and the tests that change it put back an empty one at the end.
 */
#include <gtest/gtest.h>

#include "state/gamestate.h"
#include "state/objectivetexts.h"
#include "state/scenario.h"
#include "state/unittypes.h"

namespace {

// The victory number goes into Thresholds[2], which the escort sentence shows in place of Count:
// with a count of 9 and a threshold of 1 the text reads "Escort your 1", without a plural s.
MissionObjective Objective(u8 kind, u8 type, u8 count, u8 port, u8 turns, u8 victory) {
  MissionObjective o;
  o.Kind = kind;
  o.UnitType = type;
  o.Count = count;
  o.Port = port;
  o.TurnLimit = turns;
  o.Thresholds[2] = victory;
  return o;
}

TEST(ObjectiveText, SentencesByKindWithPluralsOfTheNumberShown) {
  InitUnitTypes();
  ResetGameState();
  CurrentScenario = ScenarioRecord{};
  CurrentScenario.TextureRow = 15;
  // Taken from the table, so the expected sentences follow the unit's name if it changes.
  // InitUnitTypes has to run first.
  const std::string t = UnitTypes[1].Name.str();
  const std::string port = "San Francisc";
  struct Case {
    MissionObjective o;
    std::string text;
  } cases[] = {
      {Objective(0, 1, 3, 0, 10, 0), ""},
      {Objective(1, 0, 0, 0, 0, 0), "Conquer all enemy major ports"},
      {Objective(2, 0, 0, 0, 12, 0), "Defend your major ports for 12 turns"},
      {Objective(3, 1, 1, 0, 0, 0), "Eliminate 1 enemy " + t},
      {Objective(3, 1, 3, 0, 0, 0), "Eliminate 3 enemy " + t + "s"},
      {Objective(4, 1, 9, 3, 20, 1), "Escort your 1 " + t + " to the Port " + port + " in 20 turns"},
      {Objective(4, 1, 1, 3, 20, 4), "Escort your 4 " + t + "s to the Port " + port + " in 20 turns"},
      {Objective(5, 0, 0, 0, 0, 0), "Destroy all enemy units."},
      {Objective(6, 0, 0, 0, 15, 0), "Destroy as many as possible enemy transporters in 15 turns"},
      {Objective(7, 1, 1, 1, 1, 1), ""},
  };
  for (const Case& c : cases) {
    Objectives[2] = c.o;
    EXPECT_EQ(ObjectiveText(2), c.text) << int(c.o.Kind);
  }
  ResetGameState();
  CurrentScenario = ScenarioRecord{};
}

TEST(RestrictionText, LinesByCodeAndFreeHunt) {
  CurrentScenario = ScenarioRecord{};
  CurrentScenario.Name = "ATLANTIC";
  EXPECT_EQ(RestrictionText(0).Line1, "None");
  EXPECT_EQ(RestrictionText(0).Line2, "");
  EXPECT_EQ(RestrictionText(1).Line2, "No purchases in this mission.");
  EXPECT_EQ(RestrictionText(4).Line1, "Bad weather:");
  EXPECT_EQ(RestrictionText(4).Line2, "Carriers and planes can not operate");
  EXPECT_EQ(RestrictionText(5).Line1 + RestrictionText(5).Line2, "");
  // The words FREE HUNT in the scenario name override the restriction code, so codes with
  // different texts of their own all give the same pair of lines.
  for (u8 code : {u8{0}, u8{3}, u8{9}}) {
    CurrentScenario.Name = "NORTH FREE HUNT";
    EXPECT_EQ(RestrictionText(code).Line1, "");
    EXPECT_EQ(RestrictionText(code).Line2, "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS");
    CurrentScenario.Name = "NORTH Free Hunt";  // case counts
    EXPECT_NE(RestrictionText(code).Line2, "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS");
  }
  CurrentScenario = ScenarioRecord{};
}

TEST(ObjectiveText, LimitUnits) {
  // Indexed by objective kind; kinds 0, 6 and 7 have no unit.
  const char* units[] = {"", " TURNS", " FRIENDLY PORTS", " TURNS", " ESCORTED SHIPS", " TURNS", "", ""};
  for (u8 kind = 0; kind < 8; ++kind) EXPECT_EQ(ObjectiveLimitUnit(kind), units[kind]) << int(kind);
}

}  // namespace
