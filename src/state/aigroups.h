#pragma once
// The member lists of the computer's groups, rebuilt from the units. It lives beside the
// game state because the mission set-up and the loading of a saved game both need it;
// the sector and lane work on the groups is the opponent's.
#include "core/types.h"

// Each computer ship (port artillery aside) joins the group its GRUPA names: it takes the
// first empty slot of Ships and the group's Zone becomes the computer's home area. Only a
// member in play counts in ShipCount. The table is not cleared first: callers start from
// a cleared table. A ship that names no group 1..20, or finds its group's four slots
// taken, holds position.
void BuildAiGroups();

// The home area (zone 1..4) of `side`: the highest-numbered one whose Side is `side`
// among those the map defines (X0 not 0), 0 when there is none.
u8 HomeZoneOfSide(u8 side);
