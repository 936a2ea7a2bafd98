#pragma once
// The computer's groups on their sectors: a group takes a free sector of its zone that is
// large enough for it, each ship gets one of the sector's lanes, and the ships are sent
// to the far ends of their lanes.
#include "core/types.h"

// Gives group g a free sector of its zone that takes its ship count, and each member a
// lane (SINA). When no sector fits, every member holds (AiStateHold) and the group keeps
// its sector.
void AssignSector(u8 g);

// Every member of group g heads for the far end of its lane (AiStateToLane, unless it
// holds). Nothing happens for a group without a sector.
void SendGroupToLanes(u8 g);

// The zone whose sectors group g uses: its Zone, or for a group without one the zone of
// its first ship; 0 when neither names a zone.
u8 GroupSectorZone(u8 g);
