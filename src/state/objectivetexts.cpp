/*
 * Builds the English wording for objectives, mission restrictions and the units of objective
 * limits. The functions only read shared state: ObjectiveText needs Objectives and UnitTypes
 * filled, and RestrictionText looks at the name in CurrentScenario. Kinds without a wording give
 * an empty string.
 */
#include "state/objectivetexts.h"

#include "state/gamestate.h"
#include "state/portnames.h"
#include "state/scenario.h"
#include "state/unittypes.h"

namespace {

std::string Plural(long n) { return n == 1 ? "" : "s"; }

std::string TypeName(u8 type) { return UnitTypes[type].Name.str(); }

}  // namespace

std::string ObjectiveText(u8 block) {
  const MissionObjective& o = Objectives[block];
  const std::string turns = std::to_string(o.TurnLimit);
  switch (o.Kind) {
    case 1:
      return "Conquer all enemy major ports";
    case 2:
      return "Defend your major ports for " + turns + " turns";
    case 3:
      return "Eliminate " + std::to_string(o.Count) + " enemy " + TypeName(o.UnitType) + Plural(o.Count);
    case 4: {
      // The number of ships named is the VICTORY threshold, not Count, which the eliminate
      // objective uses.
      const u8 n = o.Thresholds[2];
      return "Escort your " + std::to_string(n) + " " + TypeName(o.UnitType) + Plural(n) + " to the Port " +
             PortNameFromTable(o.Port).str() + " in " + turns + " turns";
    }
    case 5:
      return "Destroy all enemy units.";
    case 6:
      return "Destroy as many as possible enemy transporters in " + turns + " turns";
    default:
      return {};
  }
}

RestrictionLines RestrictionText(u8 code) {
  static const RestrictionLines lines[] = {
      {"None", ""},
      {"Our factories are under attack:", "No purchases in this mission."},
      {"Storm ocean:", "Submarines can not operate."},
      {"No airfields on islands:", "Planes can not operate."},
      {"Bad weather:", "Carriers and planes can not operate"},
  };
  // Codes above 4 give two empty lines, which also keeps the index inside the table.
  RestrictionLines r = code <= 4 ? lines[code] : RestrictionLines{};
  // A scenario name containing FREE HUNT replaces whatever the code selected, so a restriction
  // from the table is then not shown. The match is case-sensitive.
  if (CurrentScenario.Name.view().find("FREE HUNT") != std::string_view::npos)
    r = {"", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"};
  return r;
}

// The unit starts with a space so that it can follow a number directly. Kind 2 counts ports and
// kind 4 ships, while kind 6 has no unit and gives an empty string.
std::string ObjectiveLimitUnit(u8 kind) {
  switch (kind) {
    case 1:
    case 3:
    case 5:
      return " TURNS";
    case 2:
      return " FRIENDLY PORTS";
    case 4:
      return " ESCORTED SHIPS";
    default:
      return {};
  }
}
