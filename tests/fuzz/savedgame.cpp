// Saved games, loaded over a game under way. A refused file must leave that game exactly as
// it was (and load no texture row); a loaded one must be ready to play (the computer's groups
// rebuilt, its zones cut) and save into a file that loads again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../saves/statelines.h"
#include "core/errors.h"
#include "fuzzing.h"
#include "opponent/sectors.h"
#include "state/aigroups.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/saves.h"
#include "state/setupnotes.h"
#include "state/snapshot.h"

namespace {

int texturesLoaded = 0;
GameStateSnapshotPtr underWay;
u8 underWayFlags[3] = {};
std::vector<std::string> underWayLines;
std::vector<u8> underWayPrint;
long refusedLoads = 0;

// A quick likeness of the game: what a save of it holds, and every cell of the map. The full
// listing of the state is compared on every 16th refusal as well.
std::vector<u8> Fingerprint() {
  std::vector<u8> print = EncodeSavedGame();
  for (i32 x = 1; x <= 100; ++x)
    for (i32 y = 1; y <= 100; ++y) {
      print.push_back(static_cast<u8>(GM(x, y) & 0xFF));
      print.push_back(static_cast<u8>(GM(x, y) >> 8));
    }
  return print;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A mission with two-cell ships, planes and ports, a few turns in.
  SetUpShippedScenario(3, 2);
  GVREME = 4;
  PlayerProductionPoints = -25;
  LoadTextureRowHook = [](u8) { ++texturesLoaded; };
  underWay = TakeGameStateSnapshot();
  underWayFlags[0] = GameOver;
  underWayFlags[1] = JustLoaded;
  underWayFlags[2] = BriefingFromGame;
  underWayLines = StateLines();
  underWayPrint = Fingerprint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<u8> bytes(data, data + size);
  texturesLoaded = 0;
  try {
    LoadGameFromBytes(bytes, "fuzz.sav");
  } catch (const DataFileError& e) {
    FuzzRefused();
    if (std::getenv("MAREVIA_FUZZ_VERBOSE")) std::fprintf(stderr, "refused: %s\n", e.what());
    if (texturesLoaded != 0) FuzzFault("a refused load loaded a texture row");
    if (Fingerprint() != underWayPrint) FuzzFault("a refused load changed the game");
    if (++refusedLoads % 16 == 0 && StateLines() != underWayLines) {
      const std::vector<std::string> now = StateLines();
      FuzzFault("a refused load changed the game:" + FirstDifferences(underWayLines, now));
    }
    return 0;
  }
  GameOver = 0;
  JustLoaded = 1;
  BriefingFromGame = 1;
  BuildAiGroups();
  PrepareAiZones();
  const std::vector<u8> again = EncodeSavedGame();
  try {
    LoadGameFromBytes(again, "fuzz again.sav");
  } catch (const DataFileError& e) {
    FuzzFault(std::string("a loaded game saves into a file that does not load: ") + e.what());
  }
  RestoreGameStateSnapshot(*underWay);
  GameOver = underWayFlags[0];
  JustLoaded = underWayFlags[1];
  BriefingFromGame = underWayFlags[2];
  if (Fingerprint() != underWayPrint || StateLines() != underWayLines)
    FuzzFault("the game under way did not come back after a load");
  return 0;
}
