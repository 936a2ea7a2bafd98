// The starting forces TAKT.TXT: both sides' blocks of the code the input starts with, the
// campaign upgrade on, created on an open sea with four home areas.
#include <cstdint>
#include <string>

#include "core/errors.h"
#include "core/paths.h"
#include "core/textreader.h"
#include "fuzzing.h"
#include "state/forces.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/unittypes.h"
#include "state/zones.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitUnitTypes();
  for (const char* list : {"F30_NUSA.TXT", "F30_NGER.TXT", "F30_NBRI.TXT", "F30_NJAP.TXT"})
    CopyIntoScratch(std::string("BAZE/IME/") + list);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GameFolder = ScratchGameFolder();
  InstallClock(&FuzzClock());
  FuzzClock().Set(1000);
  const std::string text(reinterpret_cast<const char*>(data), size);
  PutScratchFile("BAZE/TAKT.TXT", data, size);
  long code = 10;
  try {
    TextReader in(text, "TAKT.TXT");
    code = in.Int();
  } catch (const DataFileError&) {
  }
  GameType = static_cast<u8>(1 + size % 3);
  ResetGameState();
  ResetCampaignState();
  GVREME = 0;
  CampaignState.CarriedPoints = static_cast<u16>(size * 7);
  PlayerSide = 1;
  EnemySide = 2;
  ClearMap();
  MapWidth = MapHeight = 60;
  for (u8 side = 1; side <= 4; ++side) {
    ZoneRecord& home = AiZones[side];
    home = ZoneRecord{};
    home.Side = side;
    home.X0 = static_cast<u8>(side % 2 == 1 ? 3 : 50);
    home.Y0 = static_cast<u8>(side <= 2 ? 3 : 40);
    home.Size = static_cast<u8>(side % 2 == 1 ? 0 : 4);
  }
  // The computer's block is keyed code + 1: the code read, and the one before it.
  for (const auto& [key, side] : {std::pair<long, u8>{code, PlayerForces}, {code - 1, ComputerForces}, {code, ComputerForces}}) {
    try {
      LoadStartingForces(static_cast<u16>(key), side);
    } catch (const DataFileError&) {
      FuzzRefused();
    }
  }
  if (GNOBROD > 100 || EnemyShipCount > 100 || AiGroupCount > 20) FuzzFault("more units or groups than a side has");
  return 0;
}
