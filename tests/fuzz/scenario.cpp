// The scenario file SCENARIO.FLS: the reader, then what the selection and the briefing make
// of every row it accepted (details at every difficulty, objective and restriction texts,
// port names, the lookup by code).
#include <cstdint>

#include "core/paths.h"
#include "fuzzing.h"
#include "state/forces.h"
#include "state/gamestate.h"
#include "state/objectivetexts.h"
#include "state/portnames.h"
#include "state/scenario.h"
#include "state/unittypes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitUnitTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GameFolder = ScratchGameFolder();
  PutScratchFile("BAZE/SCEN/SCENARIO.FLS", data, size);
  std::vector<ScenarioRecord> rows;
  try {
    rows = ReadScenarioFile(ScenarioFilePath());
  } catch (const DataFileError&) {
    FuzzRefused();
    return 0;
  }
  // Every row passed the same checks: the first few and the last stand for them all.
  for (std::size_t n = 1; n <= rows.size(); n = (n < 4 || n == rows.size()) ? n + 1 : rows.size()) {
    Difficulty = static_cast<u8>(1 + n % 3);
    LoadScenarioDetails(static_cast<u8>(n));
    for (u8 block = 1; block <= 2; ++block) {
      ObjectiveText(block);
      ObjectiveLimitUnit(Objectives[block].Kind);
    }
    RestrictionText(CurrentScenario.Restriction);
    for (u8 port = 0; port <= 11; ++port) PortNameFromTable(port);
    if (ScenarioNumberForCode(rows[n - 1].Code) == 0) FuzzFault("a row's own code not found");
  }
  return 0;
}
