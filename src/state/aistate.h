#pragma once
// What a computer unit is doing: the value of its STANJE field. The mission set-up gives
// the first state; the enemy phase moves a unit from state to state.
#include "core/types.h"

enum AiState : u8 {
  AiStateNone = 0,     // no behaviour of its own
  AiStateToLane = 1,   // sailing to the lane end in X3, Y3
  AiStatePatrol = 2,   // patrolling its lane from end to end
  AiStateToZone = 10,  // sailing to the centre of its new zone
  AiStateReplan = 11,  // needs a sector (the state given at mission set-up)
  AiStateToPort = 12,  // going to, and staying at, the port of its zone
  AiStateHold = 20,    // holds position: sweeps and fires, never moves
};
