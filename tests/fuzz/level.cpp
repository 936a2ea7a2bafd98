// LEVEL.TXT, the sample fleets of the difficulty screen: every line the reader accepts must
// be one the screen can draw.
#include <cstdint>
#include <string>

#include "core/errors.h"
#include "fuzzing.h"
#include "state/levelsamples.h"
#include "state/unittypes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitUnitTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    for (const LevelSample& s : ReadLevelSamples(std::string(reinterpret_cast<const char*>(data), size), "LEVEL.TXT")) {
      const bool sample = s.A >= 1 && s.A <= 9 && s.B >= 1 && s.B <= 5 && s.C >= 1 && s.C <= 5 && IsDefinedType(static_cast<int>(s.D));
      const bool badge = s.A >= 10 && s.A <= 39 && s.B >= 0 && s.B <= 255 && s.C >= 0 && s.C <= 255 && (s.D <= 7 || s.D == 10) && s.D >= 0;
      if (!sample && !badge) FuzzFault("a line the screen cannot draw accepted");
    }
  } catch (const DataFileError&) {
    FuzzRefused();
  }
  return 0;
}
