// The computer's turn and whole headless plays, pauses off, on the shipped scenarios: a
// whole enemy phase of the scenario with the most computer units, and the headless player
// playing the scenario with the most units of both sides to its end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "autoplay.h"
#include "core/clock.h"
#include "core/paths.h"
#include "opponent/enemyphase.h"
#include "state/gamestate.h"
#include "state/snapshot.h"

namespace {

constexpr u8 Captain = 2;
constexpr u32 Seed = 1234;
constexpr u16 PhaseTurn = 5;           // a few turns in, the groups out at sea
constexpr u16 BusiestSearchTurns = 12;  // the turns searched for the busiest phase

struct Largest {
  u16 mostComputerUnits = 0, mostUnits = 0;
};

// Sets every playable row up (no turn played) and keeps the largest.
Largest FindLargest() {
  Largest best;
  if (!std::filesystem::exists(std::string(MAREVIA_GAME_DIR) + "/BAZE/TAKT.TXT")) return best;
  int computer = -1, both = -1;
  for (const ScenarioRecord& row : PlayableRows(MAREVIA_GAME_DIR)) {
    PlayScenario(MAREVIA_GAME_DIR, row.Number, Captain, 0, Seed);
    if (EnemyShipCount > computer) computer = EnemyShipCount, best.mostComputerUnits = row.Number;
    if (GNOBROD + EnemyShipCount > both) both = GNOBROD + EnemyShipCount, best.mostUnits = row.Number;
  }
  return best;
}

const Largest& LargestRows() {
  static const Largest largest = FindLargest();
  return largest;
}

// The state at the start of each player turn of a play.
std::vector<GameStateSnapshotPtr> turnStarts;
void KeepTurnStart(u16) { turnStarts.push_back(TakeGameStateSnapshot()); }

struct Phase {
  u16 row = 0, turn = 0;
  int movers = 0;
};

int ComputerShipsMovedBy(const GameStateSnapshot& before) {
  RestoreGameStateSnapshot(before);
  u8 x[101] = {}, y[101] = {};
  for (u16 i = 1; i <= EnemyShipCount && i <= 100; ++i) x[i] = OBJ[EnemyUnitBase + i].X, y[i] = OBJ[EnemyUnitBase + i].Y;
  RunEnemyPhase();
  int moved = 0;
  for (u16 i = 1; i <= EnemyShipCount && i <= 100; ++i)
    if (OBJ[EnemyUnitBase + i].X != x[i] || OBJ[EnemyUnitBase + i].Y != y[i]) ++moved;
  return moved;
}

// Among the first turns of every playable row, the enemy phase in which the most computer
// ships move.
Phase FindBusiestPhase() {
  Phase best;
  if (!std::filesystem::exists(std::string(MAREVIA_GAME_DIR) + "/BAZE/TAKT.TXT")) return best;
  for (const ScenarioRecord& row : PlayableRows(MAREVIA_GAME_DIR)) {
    turnStarts.clear();
    PlayScenario(MAREVIA_GAME_DIR, row.Number, Captain, BusiestSearchTurns, Seed, Commander::Hunter, KeepTurnStart);
    FakeClock clock(Seed, 7);
    InstallClock(&clock);
    InstallOpponent();
    for (std::size_t t = 0; t < turnStarts.size(); ++t)
      if (const int moved = ComputerShipsMovedBy(*turnStarts[t]); moved > best.movers)
        best = {row.Number, static_cast<u16>(t + 1), moved};
    InstallClock(nullptr);
  }
  turnStarts.clear();
  return best;
}

// Times the enemy phase of `turn` of `row`, from the state at the start of that turn.
void TimeEnemyPhase(benchmark::State& state, u16 row, u16 turn, const std::string& label) {
  if (row == 0) {
    state.SkipWithError("the game folder has no scenarios to play");
    return;
  }
  turnStarts.clear();
  PlayScenario(MAREVIA_GAME_DIR, row, Captain, turn, Seed, Commander::Hunter, KeepTurnStart);
  if (turnStarts.size() < turn) {
    state.SkipWithError("the mission ended before the turn measured");
    return;
  }
  const GameStateSnapshot& before = *turnStarts[turn - 1];
  RestoreGameStateSnapshot(before);
  state.SetLabel("row " + std::to_string(row) + ", " + std::to_string(EnemyShipCount) + " computer units, turn " +
                 std::to_string(turn) + label);
  FakeClock clock(Seed, 7);
  InstallClock(&clock);
  InstallOpponent();
  for (auto _ : state) {
    state.PauseTiming();
    RestoreGameStateSnapshot(before);
    state.ResumeTiming();
    RunEnemyPhase();
    benchmark::DoNotOptimize(AGONIC[0]);
  }
  InstallClock(nullptr);
  turnStarts.clear();
}

void BM_EnemyPhase(benchmark::State& state) {
  TimeEnemyPhase(state, LargestRows().mostComputerUnits, PhaseTurn, "");
}
BENCHMARK(BM_EnemyPhase)->Unit(benchmark::kMillisecond);

// The shipped scenario with the most computer units keeps most of them holding or at home,
// so the phase in which the most computer ships move is timed as well.
void BM_BusiestEnemyPhase(benchmark::State& state) {
  const Phase busiest = FindBusiestPhase();
  TimeEnemyPhase(state, busiest.row, busiest.turn, ", " + std::to_string(busiest.movers) + " ships moving");
}
BENCHMARK(BM_BusiestEnemyPhase)->Unit(benchmark::kMillisecond);

void BM_AutoplayToTheEnd(benchmark::State& state) {
  const u16 row = LargestRows().mostUnits;
  if (row == 0) {
    state.SkipWithError("the game folder has no scenarios to play");
    return;
  }
  PlayResult last;
  for (auto _ : state) last = PlayScenario(MAREVIA_GAME_DIR, row, Captain, 1000, Seed);
  state.SetLabel(ResultLine(last));
}
BENCHMARK(BM_AutoplayToTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace
