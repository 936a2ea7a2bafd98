#include "frontend/startup.h"

#include "core/paths.h"
#include "platform/displayguard.h"
#include "platform/displaymode.h"
#include "state/gamestate.h"
#include "state/scenario.h"
#include "state/unittypes.h"

namespace {
bool restorePending = false;
}

void StartupInitialisation() {
  static int calls = 0;
  if (calls++ > 0) return;
  SetGameFolderToCurrentDirectory();
  StartupFormShown = 0;
  GraphicsLoaded = 0;
  FogOfWar = 1;
  VersionText = "Ver 1.44";
  VersionSuffix = ".0.";
  VersionBuild = 1;
  GFINALE = 1;
  InitUnitTypes();
  InitScenarioDatabase();
  GameMode = 1;
  ShowHelpPanel = 1;
  ResetGameState();
  ResetCampaignState();
}

void ArmDisplayModeRestore() {
  restorePending = true;
  ArmDisplayGuard(SavedScreenWidth, SavedScreenHeight, SavedScreenColours);
}

void RestoreSavedDisplayMode() {
  if (DisplayModeChanged != 1 || !restorePending) return;
  restorePending = false;
  // A refused restore stays with the guard, which tries again once the game is gone.
  if (SetDisplayMode(SavedScreenWidth, SavedScreenHeight, SavedScreenColours)) DisarmDisplayGuard();
}
