// Writes BAZE/SCEN/SCENARIO.FLS into a game folder with the game's own scenario builder, run
// as the development build runs it. The release game only reads the file.
#include <filesystem>
#include <iostream>

#include "core/paths.h"
#include "state/gamestate.h"
#include "state/scenario.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_scenario_file GAME_FOLDER\n";
    return 2;
  }
  try {
    std::filesystem::create_directories(std::filesystem::path(argv[1]) / "BAZE" / "SCEN");
    GameFolder = argv[1];
    GFINALE = 0;
    MakeScenarioDatabase();
  } catch (const std::exception& e) {
    std::cerr << "make_scenario_file: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
