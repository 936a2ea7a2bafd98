// The scenario-file builder's hook at start-up. The release build never rebuilds the
// scenario file, so until the builder itself is here the hook has nothing to do.
#include "state/gamestate.h"

void InitScenarioDatabase() {}
