// The ship-name lists F30_N*.TXT: a name for a unit of every class key, with the names already
// taken by the side's units marked, as units are created one after another.
#include <cstdint>

#include "core/paths.h"
#include "fuzzing.h"
#include "state/gamestate.h"
#include "state/units.h"
#include "state/unittypes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitUnitTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GameFolder = ScratchGameFolder();
  InstallClock(&FuzzClock());
  FuzzClock().Set(5000);
  PutScratchFile("BAZE/IME/F30_NUSA.TXT", data, size);
  GameType = 2;
  ResetGameState();
  PlayerSide = 1;
  u16 id = PlayerUnitBase;
  // Every defined type once, then the commonest again, so lists run out of names.
  for (int round = 0; round < 2; ++round)
    for (int type = 1; type <= 99 && id < PlayerUnitBase + 100; ++type) {
      if (!IsDefinedType(type) || (round == 1 && type % 10 != 3)) continue;
      UnitRecord& u = OBJ[++id];
      u = UnitRecord{};
      u.Active = 1;
      u.TIP = static_cast<u8>(type);
      GenerateUnitName(id);
      if (u.IME.empty()) FuzzFault("a unit without a name");
    }
  return 0;
}
