// The rank files <side>RANK.TXT: the title of every rank the game asks for.
#include <cstdint>
#include <string>

#include "core/errors.h"
#include "fuzzing.h"
#include "state/scores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (int rank : {0, 1, 15, 16, 28, 29, 255}) {
    try {
      RankNameInText(text, "1RANK.TXT", static_cast<u8>(rank));
    } catch (const DataFileError&) {
      FuzzRefused();
      return 0;
    }
  }
  return 0;
}
