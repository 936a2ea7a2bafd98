#pragma once
// Hidden enemies: at the end of every player phase the computer ships he saw become hidden
// again and leave a last-known-position marker of their class and type in their cell.
#include "core/types.h"

// Clears the old markers, then hides every visible computer ship and marks its cell.
void HideEnemyShips();
// The code that becomes the POZADINA of computer ship `id` as it is hidden: a marker over its
// terrain, recorded in LastKnownMarkers, or the old code when no marker is left.
u16 PlaceLastKnownMarker(u16 id);
// Gives every marker cell its terrain picture back and empties LastKnownMarkers.
void ClearLastKnownMarkers();
