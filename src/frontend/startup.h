#pragma once
// The start-up of the program: the game's state before the first form, and the way back
// to the display mode the player had.
#include <string>

// A file-size limit (ulimit -f) would end the game at the first write past it, in a save, a
// score table or the sound system's shared memory. With the signal ignored such a write fails
// with "File too large", which the game reports as any failed write, and a sound that cannot
// start plays nothing. Called first thing, before any thread starts.
void IgnoreFileSizeLimitSignal();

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
