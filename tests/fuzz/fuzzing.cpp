/*
 * Gives the fuzz targets input files and a set-up game to run the loaders on. The scratch folder
 * is made on first use and shared by the functions that write into it; the built folder is looked
 * up again on each call. Setting up a scenario points GameFolder at the built folder, so a target
 * that reads scratch files has to point it back.
 */
#include "fuzzing.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/paths.h"
#include "state/forces.h"
#include "state/gamestate.h"
#include "state/scenario.h"
#include "state/setup.h"
#include "state/setupnotes.h"
#include "state/unittypes.h"
#include "state/zones.h"

namespace fs = std::filesystem;

std::string BuiltGameFolder() {
  const char* env = std::getenv("MAREVIA_GAME_DIR");
  return env && *env ? env : MAREVIA_GAME_DIR;
}

namespace {

fs::path& Scratch() {
  static fs::path path;
  return path;
}

void RemoveScratch() {
  std::error_code ec;
  if (!Scratch().empty()) fs::remove_all(Scratch(), ec);
}

}  // namespace

std::string ScratchGameFolder() {
  if (Scratch().empty()) {
    Scratch() = fs::temp_directory_path() / ("marevia-fuzz-" + std::to_string(getpid()));
    // A process that ended early may have left a folder under the same process id.
    fs::remove_all(Scratch());
    fs::create_directories(Scratch());
    // Registered after the path in Scratch() was constructed, so at exit the folder is removed
    // before that path is destroyed.
    std::atexit(RemoveScratch);
  }
  return Scratch().string();
}

std::string PutScratchFile(const std::string& relative, const std::uint8_t* data, std::size_t size) {
  const fs::path path = fs::path(ScratchGameFolder()) / relative;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                               static_cast<std::streamsize>(size));
  return path.string();
}

void CopyIntoScratch(const std::string& relative) {
  const fs::path to = fs::path(ScratchGameFolder()) / relative;
  fs::create_directories(to.parent_path());
  fs::copy_file(fs::path(BuiltGameFolder()) / relative, to, fs::copy_options::overwrite_existing);
}

namespace {
long refusals = 0;
}  // namespace

void FuzzRefused() { ++refusals; }
long FuzzRefusalCount() { return refusals; }

FakeClock& FuzzClock() {
  static FakeClock clock(1000, 1);
  return clock;
}

void FuzzFault(const std::string& what) {
  std::fprintf(stderr, "==FUZZ FAULT== %s\n", what.c_str());
  std::abort();
}

void SetUpShippedScenario(unsigned row, unsigned level) {
  GameFolder = BuiltGameFolder();
  InitUnitTypes();
  InstallClock(&FuzzClock());
  // Each pair starts the clock at its own time, row 3 at level 2 at 3002, so a set-up repeats its
  // draws.
  FuzzClock().Set(row * 1000 + level);
  // Rows count from 1, so row 3 is element 2; a row outside the file makes at() throw.
  const ScenarioRecord record = ReadScenarioFile(ScenarioFilePath()).at(row - 1);
  GameType = record.Kind;
  ResetGameState();
  ResetCampaignState();
  GameType = record.Kind;
  CurrentScenario = ScenarioRecord{};
  for (long z = 1; z <= 26; ++z) AiZones[z] = ZoneRecord{};
  ClearSetUpNotes();
  Difficulty = static_cast<u8>(level);
  ScenarioNumber = static_cast<u8>(row);
  ScenarioCode = record.Code;
  // Must come before the sides, map number and points below, which are copied out of
  // CurrentScenario.
  LoadScenarioDetails(ScenarioNumber);
  PlayerSide = CurrentScenario.PlayerSide;
  EnemySide = CurrentScenario.EnemySide;
  MapNumber = CurrentScenario.MapNumber;
  PlayerProductionPoints = CurrentScenario.ProductionPoints;
  SetUpMission();
  SpawnPortArtillery(CurrentScenario.EnemyPortBonus, CurrentScenario.EnemyPortBonusVariety);
}
