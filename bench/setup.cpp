// The set-up of a mission at turn 0, pauses aside: the shipped scenario with the most units
// when the game folder has its maps and forces, else the fixture folder's scenario.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/clock.h"
#include "core/paths.h"
#include "state/forces.h"
#include "state/gamestate.h"
#include "state/mapfile.h"
#include "state/scenario.h"
#include "state/setup.h"
#include "state/unittypes.h"

namespace {

struct Choice {
  std::string folder;
  u8 record = 0;  // 0: the fixture scenario
};

void PrepareScenario(const Choice& choice) {
  GameType = 2;
  ResetGameState();
  GameFolder = choice.folder;
  if (choice.record != 0) {
    LoadScenarioDetails(choice.record);
  } else {
    CurrentScenario = ScenarioRecord{};
    CurrentScenario.Code = 50;
    CurrentScenario.AiClassSelector1 = 120;
    CurrentScenario.EnemyPortBonus = 100;
    CurrentScenario.EnemyPortBonusVariety = 3;
    Objectives[1].Kind = 1;
  }
  PlayerSide = CurrentScenario.PlayerSide ? CurrentScenario.PlayerSide : 1;
  EnemySide = CurrentScenario.EnemySide ? CurrentScenario.EnemySide : 4;
  MapNumber = CurrentScenario.MapNumber ? CurrentScenario.MapNumber : 1;
}

void SetUpWithArtillery() {
  SetUpMission();
  SpawnPortArtillery(CurrentScenario.EnemyPortBonus, CurrentScenario.EnemyPortBonusVariety);
}

// The playable row whose map and forces exist that sets up the most units of both sides.
Choice LargestScenario() {
  const Choice fixture{std::string(MAREVIA_FIXTURES) + "/setup", 0};
  GameFolder = MAREVIA_GAME_DIR;
  if (!std::filesystem::exists(GamePath("\\BAZE\\TAKT.TXT"))) return fixture;
  Choice best = fixture;
  int bestUnits = -1;
  for (const ScenarioRecord& row : ReadScenarioFile(ScenarioFilePath())) {
    if (row.Kind == CampaignKind || !std::filesystem::exists(MapFilePath(row.MapNumber))) continue;
    const Choice candidate{MAREVIA_GAME_DIR, static_cast<u8>(row.Number)};
    PrepareScenario(candidate);
    SetUpWithArtillery();
    const int units = GNOBROD + EnemyShipCount;
    if (units > bestUnits) best = candidate, bestUnits = units;
    GameFolder = MAREVIA_GAME_DIR;
  }
  return best;
}

void BM_SetUpMission(benchmark::State& state) {
  InitUnitTypes();
  FakeClock clock;
  InstallClock(&clock);
  const Choice choice = LargestScenario();
  state.SetLabel(choice.record ? "scenario " + std::to_string(choice.record) : "fixture");
  for (auto _ : state) {
    state.PauseTiming();
    PrepareScenario(choice);
    state.ResumeTiming();
    SetUpWithArtillery();
    benchmark::DoNotOptimize(EnemyShipCount);
  }
  InstallClock(nullptr);
}
BENCHMARK(BM_SetUpMission)->Unit(benchmark::kMillisecond);

}  // namespace
