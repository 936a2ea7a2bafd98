#pragma once
// The display mode given back however the game ends. Xlib may not be called from a
// signal handler, and nothing at all runs in a process killed outright, so the restore
// after a crash is the work of a small guard process: it is forked before the game
// starts any thread, waits until the game's end closes its socket, and then, when the
// game had switched the display and not put it back, switches it back itself.
#include "core/types.h"

// Starts the guard. Call it first thing, before the application object exists. When no
// guard can be started, the game's own exits still restore the mode.
void StartDisplayGuard();

// The display was switched away from this mode: the guard restores it if the game dies.
void ArmDisplayGuard(i32 width, i32 height, i32 colours);
// The mode is back: the guard has nothing left to do.
void DisarmDisplayGuard();
