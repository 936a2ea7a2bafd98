#include "autoplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "core/clock.h"
#include "core/paths.h"
#include "opponent/enemyphase.h"
#include "opponent/sectors.h"
#include "rules/fire.h"
#include "rules/moves.h"
#include "rules/objectives.h"
#include "rules/ports.h"
#include "rules/screen.h"
#include "rules/turns.h"
#include "state/forces.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/setup.h"
#include "state/units.h"
#include "state/unittypes.h"
#include "state/zones.h"

namespace {

// A broken invariant stops the play wherever it is found, deep inside the turn's chain.
struct InvariantBroken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Check(bool turnStart, bool afterEnemyPhase, const std::string& when) {
  const std::string fault = BrokenInvariant(turnStart, afterEnemyPhase);
  if (!fault.empty()) throw InvariantBroken(when + ": " + fault);
}

bool WaitsForOrders(u16 id) {
  const UnitRecord& u = OBJ[id];
  return u.Active != 0 && u.Acted == 0 && u.X != 0;
}

// The fire wait of the player's units: the commander fires at the first contact the
// mover may shoot at, one shot a wait, as a right click does.
bool FireAtFirstTarget(u16 attacker) {
  for (long i = 1; i <= AODSTREL[0]; ++i) {
    const u16 ship = AODSTREL[i];
    if (OBJ[ship].X == 0) continue;
    const u16 cells[2] = {ship, static_cast<u16>(IsTwoCellType(OBJ[ship].TIP) ? ship + SternOffset : 0)};
    for (u16 cell : cells)
      if (cell != 0 && CanFireAt(attacker, cell)) {
        FireAtTarget(attacker, cell);
        return true;
      }
  }
  return false;
}

Commander commander = Commander::Hunter;

// The screen of the headless player: nothing is shown, nothing waits; the fire wait is
// the commander's.
class HeadlessScreen : public QuietScreen {
 public:
  void WaitForFireTarget() override {
    if (GameMode == 2 && commander != Commander::Idle && OBJ.InRange(GMARKobj)) FireAtFirstTarget(GMARKobj);
    GameMode = 1;
  }
};

// ---- the commander ----

using i64 = long long;

struct Goal {
  i32 x = 0, y = 0;
  i64 distance = -1;  // squared; -1: no goal
};

void Consider(Goal& goal, const UnitRecord& u, i32 x, i32 y) {
  if (x == 0) return;
  const i64 d = static_cast<i64>(x - u.X) * (x - u.X) + static_cast<i64>(y - u.Y) * (y - u.Y);
  if (goal.distance < 0 || d < goal.distance) goal = {x, y, d};
}

bool IsEscorted(const UnitRecord& u) { return Objectives[1].Kind == KindEscort && u.TIP == Objectives[1].UnitType; }

void ConsiderComputerPorts(Goal& goal, const UnitRecord& u) {
  for (u8 p = 1; p <= PortCount(); ++p)
    if (Ports[p].Owner == PortOwnerComputer) Consider(goal, u, Ports[p].X, Ports[p].Y);
}

// Where a player unit sails: an escorted unit to the goal port; in a conquest every unit
// to the nearest port of the computer, fighting what it meets. Otherwise it hunts the
// nearest computer unit (the commander knows where they are, so that every mission is
// fought out), and then makes for the computer's ports. An idle commander stays put.
Goal GoalOf(u16 id) {
  const UnitRecord& u = OBJ[id];
  Goal goal;
  if (commander == Commander::Idle) return goal;
  const u8 goalPort = Objectives[1].Port;
  if (IsEscorted(u) && goalPort >= 1 && goalPort <= PortCount()) {
    Consider(goal, u, Ports[goalPort].X, Ports[goalPort].Y);
    return goal;
  }
  if (Objectives[1].Kind == KindConquer) ConsiderComputerPorts(goal, u);
  if (goal.distance >= 0) return goal;
  for (u16 e = EnemyUnitBase + 1; e <= LastComputerUnitId(); ++e)
    if (OBJ[e].Active && OBJ[e].X != 0) Consider(goal, u, OBJ[e].X, OBJ[e].Y);
  if (goal.distance >= 0) return goal;
  ConsiderComputerPorts(goal, u);
  return goal;
}

u16 NextOwnUnit() {
  if (OBJ.InRange(GMARKobj) && IsPlayerUnitId(GMARKobj) && WaitsForOrders(GMARKobj)) return GMARKobj;
  for (u16 id = PlayerUnitBase + 1; id <= LastPlayerUnitId(); ++id)
    if (WaitsForOrders(id)) return id;
  return 0;
}

// One order: the selected unit moves toward its goal, or stands when it has none. When no
// own unit is left to act (all lost or none on the map), the turn is handed over as an
// empty rubber band does.
void GiveOrder() {
  const u16 id = NextOwnUnit();
  if (id == 0) {
    SelectNextUnit();
    return;
  }
  GMARKobj = id;
  UnitRecord& u = OBJ[id];
  const Goal goal = GoalOf(id);
  u.X2 = static_cast<u8>(goal.distance >= 0 ? ClampMapX(goal.x) : u.X);
  u.Y2 = static_cast<u8>(goal.distance >= 0 ? ClampMapY(goal.y) : u.Y);
  MoveUnit(id);
}

u16 turnChecked = 0;
ZoneVoyageWatch voyages;

void CheckedEnemyPhase() {
  RunEnemyPhase();
  const std::string when = "after the enemy phase of turn " + std::to_string(GVREME);
  Check(false, true, when);
  const std::string fault = voyages.AfterEnemyPhase();
  if (!fault.empty()) throw InvariantBroken(when + ": " + fault);
}

// The set-up of the road from the menu: scenario details, the mission's set-up and port
// artillery (briefing), then the game screen's activation at turn 0.
void SetUpRow(u16 row, u8 kind, u8 difficulty) {
  ResetCampaignState();
  GameType = kind;
  ResetGameState();
  GameOver = 0;
  AODSTREL.Fill(0);
  AGONIC.Fill(0);
  for (GroupRecord& group : AiGroups) group.TurnsInZone = 0;  // every play is a run of its own
  Difficulty = difficulty;
  ScenarioNumber = static_cast<u8>(row);
  LoadScenarioDetails(static_cast<u8>(row));
  PlayerSide = CurrentScenario.PlayerSide;
  EnemySide = CurrentScenario.EnemySide;
  MapNumber = CurrentScenario.MapNumber;
  PlayerProductionPoints = CurrentScenario.ProductionPoints;
  MissionInitialised = 1;
  SetUpMission();
  SpawnPortArtillery(CurrentScenario.EnemyPortBonus, CurrentScenario.EnemyPortBonusVariety);
  GroupSelection.Fill(0);
  const std::string zones = PrepareAiZones();
  if (!zones.empty()) std::fprintf(stderr, "row %u: %s\n", row, zones.c_str());
  EnemyPhaseRunning = 0;
  GMARKobj = 0;
  GameMode = 1;
  GroupMode = 0;
  SelectionBlinkOn = 1;
  BuildFirePatterns();
}

}  // namespace

std::vector<ScenarioRecord> PlayableRows(const std::string& gameFolder) {
  GameFolder = gameFolder;
  std::vector<ScenarioRecord> rows;
  for (const ScenarioRecord& row : ReadScenarioFile(ScenarioFilePath()))
    if (row.Kind == DeathMatchKind || row.Kind == MissionKind) rows.push_back(row);
  return rows;
}

PlayResult PlayScenario(const std::string& gameFolder, u16 row, u8 difficulty, u16 maxTurns, u32 seed,
                        Commander style, void (*afterTurn)(u16 turn)) {
  commander = style;
  const auto start = std::chrono::steady_clock::now();
  PlayResult result;
  result.Row = row;
  result.Difficulty = difficulty;
  GameFolder = gameFolder;
  InitUnitTypes();
  GFINALE = 1;
  FogOfWar = 1;
  FakeClock clock(seed, 7);
  InstallClock(&clock);
  HeadlessScreen screen;
  InstallScreen(&screen);
  InstallOpponent();
  InstallEnemyPhase(CheckedEnemyPhase);
  try {
    std::vector<ScenarioRecord> rows = ReadScenarioFile(ScenarioFilePath());
    if (row < 1 || row > rows.size()) throw std::runtime_error("no scenario row " + std::to_string(row));
    result.Code = rows[row - 1].Code;
    SetUpRow(row, rows[row - 1].Kind, difficulty);
    result.Objective = Objectives[1].Kind;
    Check(false, false, "after the set-up");
    voyages.Clear();
    StartPlayerTurn();
    turnChecked = 0;
    int ordersThisTurn = 0;
    while (GameOver == 0 && GVREME <= maxTurns) {
      const bool turnStart = turnChecked != GVREME;
      if (turnStart && afterTurn) afterTurn(GVREME);
      turnChecked = GVREME;
      ordersThisTurn = turnStart ? 0 : ordersThisTurn + 1;
      // Every order is one unit's move, and a side has at most 200 unit records.
      if (ordersThisTurn > 1000) throw InvariantBroken("turn " + std::to_string(GVREME) + " never ends");
      Check(turnStart, false, "at the start of an order in turn " + std::to_string(GVREME));
      GiveOrder();
    }
    Check(false, false, "at the end of the play");
  } catch (const std::exception& e) {
    result.Fault = e.what();
  }
  result.Ended = GameOver != 0;
  result.Outcome = MissionOutcome;
  result.Turns = static_cast<u16>(std::min<u16>(GVREME, maxTurns));
  InstallEnemyPhase(nullptr);
  RecallZoneGroupToPortHook = nullptr;
  InstallScreen(nullptr);
  InstallClock(nullptr);
  result.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

std::string OutcomeWord(const PlayResult& r) {
  if (!r.Ended) return "unfinished";
  return r.Outcome >= 1 && r.Outcome <= 3 ? "won" : "lost";
}

std::string ResultLine(const PlayResult& r) {
  static const char* const grades[] = {"DEFEAT", "MINOR VICTORY", "VICTORY", "MAJOR VICTORY"};
  std::string outcome = OutcomeWord(r);
  if (r.Ended && r.Outcome <= 3) outcome += std::string(" (") + grades[r.Outcome] + ")";
  char line[200];
  std::snprintf(line, sizeof line, "code %3u row %2u objective %u level %u turns %2u %-26s %.3f s", r.Code, r.Row,
                r.Objective, r.Difficulty, r.Turns, outcome.c_str(), r.Seconds);
  std::string text = line;
  if (!r.Fault.empty()) text += "  BROKEN: " + r.Fault;
  return text;
}
