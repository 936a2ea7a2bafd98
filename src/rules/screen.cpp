/*
 * Directs the rules' calls to the installed screen, or to a silent one otherwise.
 */
#include "rules/screen.h"

#include "state/gamestate.h"

void QuietScreen::WaitForFireTarget() { GameMode = 1; }

namespace {

QuietScreen quiet;
Screen* installed = nullptr;

}  // namespace

Screen& TheScreen() { return installed ? *installed : quiet; }

void InstallScreen(Screen* screen) { installed = screen; }
