#pragma once
// The start-up of the program: the game's state before the first form, and the way back
// to the display mode the player had.
#include <string>

// Sets the game folder, the version, the unit types and the reset state. Runs once: a
// second call does nothing.
void StartupInitialisation();

// Why the current directory is not the game folder (no BAZE and BMP folders in it), with the
// folder looked in and how the game is started; "" when it is the game folder.
std::string GameFolderProblem();

// Called when the start-up switched the display: the next RestoreSavedDisplayMode puts
// the saved mode back, and until then the display guard would if the game died.
void ArmDisplayModeRestore();

// Puts back the saved display mode when the start-up switched it; once, whichever way
// out calls it first (an exit button, the end of the message loop, a fatal error, an
// exception nobody caught). A crash or a kill leaves it to the display guard.
void RestoreSavedDisplayMode();
