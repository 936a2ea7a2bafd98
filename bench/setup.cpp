// The set-up of a mission at turn 0, pauses aside: the largest shipped scenario when the
// game folder has its maps and forces, else the fixture folder's scenario.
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

// The playable row whose map and forces exist with the most units in its forces file.
Choice LargestScenario() {
  const std::string game = MAREVIA_GAME_DIR;
  GameFolder = game;
  if (!std::filesystem::exists(GamePath("\\BAZE\\TAKT.TXT"))) return {std::string(MAREVIA_FIXTURES) + "/setup", 0};
  Choice best{game, 0};
  std::uintmax_t bestSize = 0;
  for (const ScenarioRecord& row : ReadScenarioFile(ScenarioFilePath())) {
    if (row.Kind == CampaignKind || row.MapNumber == 0) continue;
    const std::string map = MapFilePath(row.MapNumber);
    if (!std::filesystem::exists(map)) continue;
    const auto size = std::filesystem::file_size(map);
    if (size > bestSize) best = {game, static_cast<u8>(row.Number)}, bestSize = size;
  }
  if (best.record == 0) return {std::string(MAREVIA_FIXTURES) + "/setup", 0};
  return best;
}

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
    SetUpMission();
    SpawnPortArtillery(CurrentScenario.EnemyPortBonus, CurrentScenario.EnemyPortBonusVariety);
    benchmark::DoNotOptimize(EnemyShipCount);
  }
  InstallClock(nullptr);
}
BENCHMARK(BM_SetUpMission)->Unit(benchmark::kMillisecond);

}  // namespace
