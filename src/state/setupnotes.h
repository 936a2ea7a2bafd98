#pragma once
// What the set-up of a mission could not do as the data asked (a unit without a place, a
// port without a garrison ...) and the calls it makes into the screen. The game state
// knows no screen: the display layer installs the hooks, and tests leave them empty.
#include <string>
#include <vector>

#include "core/types.h"

// The problems noted since the last ClearSetUpNotes, in the order they arose.
extern std::vector<std::string> SetUpNotes;
void ClearSetUpNotes();
// Records a problem and passes it to ShowSetUpNote when one is installed.
void NoteSetUpProblem(const std::string& text);
extern void (*ShowSetUpNote)(const std::string& text);

// Hides (false) or shows (true) the move-range highlight of the selected unit.
extern void (*ShowMoveRangeHighlight)(bool shown);
// Starts the game screen's hint that purchased aircraft wait to be placed.
extern void (*StartAirDeploymentHint)();
// Cuts the mission's row of the texture sheet into the tile pictures.
extern void (*LoadTextureRowHook)(u8 row);
