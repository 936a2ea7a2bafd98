/*
 * Turns the global game state into a list of text lines and reports where two such lists part.
 * StateLines reads the globals in a fixed order: scalars, objectives, scenario, logs, ports,
 * campaign, AI records, units and last the map cells. FirstDifferences pairs lines purely by
 * position, so two lists compare well only because that order never varies. Nothing here writes to
 * the game state, so a caller can take one list, run some code and take another.
 */
#include "statelines.h"

#include <algorithm>

#include "state/gamestate.h"
#include "state/map.h"
#include "state/scenario.h"
#include "state/zones.h"

namespace {

std::string N(long v) { return std::to_string(v); }

void Add(std::vector<std::string>& out, const std::string& name, long value) { out.push_back(name + "=" + N(value)); }

}  // namespace

// The id must be a valid index of OBJ; StateLines passes FirstUnitId through LastUnitId. The whole
// unit goes on one line, so a change in several of its fields counts as one difference.
std::string DescribeUnit(unsigned id) {
  const UnitRecord& u = OBJ[id];
  return "OBJ " + N(id) + ": Id=" + N(u.Id) + " X=" + N(u.X) + " Y=" + N(u.Y) + " Heading=" + N(u.Heading) +
         " OverlaySet=" + N(u.OverlaySet) + " IME=" + u.IME.str() + " STANJE=" + N(u.STANJE) + " X2=" + N(u.X2) +
         " Y2=" + N(u.Y2) + " VID=" + N(u.VID) + " X3=" + N(u.X3) + " Y3=" + N(u.Y3) + " ZONA=" + N(u.ZONA) +
         " SEKTOR=" + N(u.SEKTOR) + " SINA=" + N(u.SINA) + " GRUPA=" + N(u.GRUPA) + " Speed=" + N(u.Speed) +
         " Range=" + N(u.Range) + " oklop=" + N(u.oklop) + " PALJBA=" + N(u.PALJBA) + " TIP=" + N(u.TIP) +
         " POZADINA=" + N(u.POZADINA) + " BMP=" + N(u.BMP) + " Marked=" + N(u.Marked) + " Acted=" + N(u.Acted) +
         " LanePasses=" + N(u.LanePasses) + " ISPOD=" + N(u.ISPOD) + " Active=" + N(u.Active) +
         " AttackKinds=" + N(u.AttackKinds) + " PortArtilleryHit=" + N(u.PortArtilleryHit);
}

std::vector<std::string> StateLines() {
  std::vector<std::string> out;
  // Built anew on each call because the values are copied in here; a static table would keep
  // repeating those of the first call.
  const std::pair<const char*, long> scalars[] = {
      {"GameType", GameType}, {"GVREME", GVREME}, {"ScenarioNumber", ScenarioNumber}, {"Difficulty", Difficulty},
      {"ScenarioCode", ScenarioCode}, {"PlayerProductionPoints", PlayerProductionPoints},
      {"EnemyProductionPoints", EnemyProductionPoints}, {"MapNumber", MapNumber}, {"PlayerSide", PlayerSide},
      {"EnemySide", EnemySide}, {"GNOBROD", GNOBROD}, {"EnemyShipCount", EnemyShipCount},
      {"AiGroupCount", AiGroupCount}, {"EnemyFleetValue", EnemyFleetValue}, {"MissionScore", MissionScore},
      {"MapWidth", MapWidth}, {"MapHeight", MapHeight}, {"TextureTileCount", TextureTileCount},
      {"ZoneCount", ZoneCount}, {"GNOAVION", GNOAVION}, {"GameOver", GameOver}, {"JustLoaded", JustLoaded},
      {"BriefingFromGame", BriefingFromGame}};
  for (const auto& [name, value] : scalars) Add(out, name, value);
  // Objectives and their Thresholds are read from index 1, whereas LossLog, LastKnownMarkers and
  // Ports below start at 0.
  for (long i = 1; i <= 2; ++i) {
    const MissionObjective& o = Objectives[i];
    out.push_back("Objectives " + N(i) + ": " + N(o.Kind) + " " + N(o.Thresholds[1]) + " " + N(o.Thresholds[2]) + " " +
                  N(o.Thresholds[3]) + " " + N(o.UnitType) + " " + N(o.Count) + " " + N(o.Port) + " " +
                  N(o.Progress) + " " + N(o.TurnLimit));
  }
  out.push_back("CurrentScenario: " + N(CurrentScenario.Code) + " " + CurrentScenario.Name.str() + " map " +
                N(CurrentScenario.MapNumber) + " row " + N(CurrentScenario.TextureRow));
  for (long i = 0; i <= 101; ++i) out.push_back("LossLog " + N(i) + ": " + N(LossLog[i].TypeId) + " " + N(LossLog[i].Side));
  for (long i = 0; i <= 29; ++i) {
    const MarkerEntry& m = LastKnownMarkers[i];
    out.push_back("LastKnownMarkers " + N(i) + ": " + N(m.X) + " " + N(m.Y) + " " + N(m.SavedPicture));
  }
  for (long p = 0; p <= 25; ++p) {
    const PortRecord& r = Ports[p];
    out.push_back("Ports " + N(p) + ": " + N(r.X) + " " + N(r.Y) + " " + N(r.Owner) + " " + N(r.InitialOwner) + " " +
                  N(r.Zone) + " " + N(r.PortClass) + " " + N(r.CaptureScored));
  }
  const CampaignRecord& c = CampaignState;
  out.push_back("CampaignState: " + N(c.Number) + " " + N(c.Code) + " " + c.Name.str() + " " + N(c.CarriedPoints) +
                " " + N(c.Score) + " " + N(c.MissionIndex) + " " + N(c.Finished));
  for (long m = 1; m <= 16; ++m)
    out.push_back("Missions " + N(m) + ": " + N(c.Missions[m].Outcome) + " " + N(c.Missions[m].Score) + " " +
                  N(c.Missions[m].MaxScore));
  for (long z = 1; z <= 26; ++z) {
    const ZoneRecord& r = AiZones[z];
    out.push_back("AiZones " + N(z) + ": " + N(r.Size) + " " + N(r.X0) + " " + N(r.Y0) + " " + N(r.Side) + " " + N(r.Port));
  }
  for (long g = 1; g <= 20; ++g) {
    const GroupRecord& r = AiGroups[g];
    out.push_back("AiGroups " + N(g) + ": " + N(r.ShipCount) + " " + N(r.Ships[1]) + " " + N(r.Ships[2]) + " " +
                  N(r.Ships[3]) + " " + N(r.Ships[4]));
  }
  // LastUnitId is included, and every id gives a line whatever its record holds, so unit lines
  // keep their positions between two lists.
  for (unsigned id = FirstUnitId; id <= LastUnitId; ++id) out.push_back(DescribeUnit(id));
  // Scans a fixed 100 by 100 area whatever MapWidth and MapHeight hold. Zero cells are left out to
  // keep the list short, which makes its length vary; with the map last, that cannot shift any
  // earlier line.
  for (i32 x = 1; x <= 100; ++x)
    for (i32 y = 1; y <= 100; ++y) {
      if (GM(x, y) != 0) out.push_back("GM(" + N(x) + ", " + N(y) + ")=" + N(GM(x, y)));
      if (GpM(x, y) != 0) out.push_back("GpM(" + N(x) + ", " + N(y) + ")=" + N(GpM(x, y)));
    }
  return out;
}

// Returns empty text when the lists are equal and stops after five differences. For {A=1, B=2}
// against {A=1}, index 0 matches and index 1 gives "before: B=2" and "after: (none)".
std::string FirstDifferences(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::string text;
  int shown = 0;
  // The longer length is used so that extra lines at the end of either list are reported too.
  const std::size_t n = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < n && shown < 5; ++i) {
    // The conditional yields a temporary string, which the const reference keeps alive until the
    // end of this pass.
    const std::string& x = i < a.size() ? a[i] : "(none)";
    const std::string& y = i < b.size() ? b[i] : "(none)";
    if (x == y) continue;
    text += "\n  before: " + x + "\n  after:  " + y;
    ++shown;
  }
  return text;
}
