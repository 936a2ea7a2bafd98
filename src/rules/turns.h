#pragma once
// The rhythm of play: a player turn opens with its banner, the selection hands over from
// one own unit to the next after every order, and once no own unit is left to act the
// player phase closes, the computer takes its turn, the end of the turn is checked and the
// next turn opens. The whole chain runs inside the handler of the turn's last order and
// unwinds when the player closes the next turn banner.
#include "core/types.h"

// Opens the next player turn: raises GVREME, clears the Acted flags, selects the first own
// unit in play and shows the turn banner modally. Does nothing while the game screen is
// not the active form or once GameOver is set.
void StartPlayerTurn();
// Moves the selection from GMARKobj to the nearest own unit that has not acted; when none
// is left the player phase ends (EndPlayerPhase). Called at the end of every player order.
void SelectNextUnit();
// From the end of the player phase through the enemy phase to the next turn or the end of
// the mission.
void EndPlayerPhase();

// Selects GMARKobj (set by the caller) standing at (x, y): marker, move range when it has
// not acted, info panel, blinking.
void SelectUnit(u8 x, u8 y);
// Stops the blinking and, when GMARKobj is a unit, hides its move range and its marker.
void DeselectUnit();
// Re-centres the tactical view on unit `id` when it lies outside (the last column and row
// of the view count as outside), clamped at the map's edges.
void EnsureUnitVisible(u16 id);

// The computer's turn lives in a layer above the rules; that layer installs it here. Until
// one is installed the enemy phase does nothing.
using EnemyPhaseHook = void (*)();
void InstallEnemyPhase(EnemyPhaseHook hook);
// Runs the installed enemy phase, if any.
void RunInstalledEnemyPhase();
