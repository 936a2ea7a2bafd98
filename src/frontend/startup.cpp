/*
 * Sets the program's starting state and looks after restoring the screen mode.
 * StartupInitialisation must run before GameFolderProblem, which resolves its paths against the
 * folder set there. ArmDisplayModeRestore marks a restore as due, and RestoreSavedDisplayMode,
 * which ProgramMain installs as the exit guard, carries it out.
 */
#include "frontend/startup.h"

#include <csignal>
#include <filesystem>
#include <system_error>

#include "core/paths.h"
#include "platform/displayguard.h"
#include "platform/displaymode.h"
#include "state/gamestate.h"
#include "state/scenario.h"
#include "state/unittypes.h"

namespace {
bool restorePending = false;
}

// With the signal ignored, a write past the file size limit fails with an error instead of killing
// the process.
void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void StartupInitialisation() {
  static int calls = 0;
  // Later calls return here, so they cannot reset a running game.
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

std::string GameFolderProblem() {
  // With an error code, a folder that cannot be examined counts as missing instead of throwing.
  std::error_code ec;
  const bool data = std::filesystem::is_directory(GamePath("/BAZE"), ec);
  const bool pictures = std::filesystem::is_directory(GamePath("/BMP"), ec);
  if (data && pictures) return {};
  return "Marevia looked for its game folder in\r" + GameFolder +
         "\rand found no BAZE and BMP folders there.\r\r"
         "The game starts in its game folder:\r"
         "run ./run.sh in the folder of its sources,\r"
         "or run ../bin/marevia in build/game.";
}

void ArmDisplayModeRestore() {
  restorePending = true;
  ArmDisplayGuard(SavedScreenWidth, SavedScreenHeight, SavedScreenColours);
}

void RestoreSavedDisplayMode() {
  if (DisplayModeChanged != 1 || !restorePending) return;
  // Cleared first, so a second call does nothing.
  restorePending = false;
  // A refused restore stays with the guard, which tries again once the game is gone.
  if (SetDisplayMode(SavedScreenWidth, SavedScreenHeight, SavedScreenColours)) DisarmDisplayGuard();
}
