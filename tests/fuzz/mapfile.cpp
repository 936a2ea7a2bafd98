// Map files F<n>_OST.TXT: the loader, then what the game builds on a map it accepted (the
// computer's sectors and lanes, the home areas, every cell decoded, every port named).
#include <cstdint>

#include "core/paths.h"
#include "fuzzing.h"
#include "opponent/sectors.h"
#include "state/aigroups.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/mapfile.h"
#include "state/portnames.h"
#include "state/zones.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GameFolder = ScratchGameFolder();
  PutScratchFile("BAZE/ZEM/F1_OST.TXT", data, size);
  // Whether major ports stay major depends on the objective: both ways, by the input's length.
  Objectives[1] = MissionObjective{};
  Objectives[1].Kind = static_cast<u8>(size % 3);
  ClearMap();
  const MapLoadResult result = LoadMapFile(1);
  if (!result.Ok) {
    FuzzRefused();
    return 0;
  }
  if (MapWidth < 1 || MapWidth > 100 || MapHeight < 1 || MapHeight > 100) FuzzFault("a map size outside 1..100 accepted");
  for (long p = 1; p <= Ports[0].X; ++p) {
    if (Ports[p].X < 1 || Ports[p].X > MapWidth || Ports[p].Y < 1 || Ports[p].Y > MapHeight)
      FuzzFault("a port off the map accepted");
    PortDisplayName(static_cast<u8>(p));
  }
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 y = 1; y <= MapHeight; ++y) DecodeCell(x, y);
  for (u8 side = 1; side <= 4; ++side) HomeZoneOfSide(side);
  PrepareAiZones();
  return 0;
}
