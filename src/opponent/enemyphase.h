#pragma once
// The computer's whole turn: port artillery and holding units sweep and fire, then every
// other unit either pursues a player unit that the computer has spotted or follows its own
// state: to its lane, along it, to a new zone, re-planning, to its zone's port. Aircraft
// pick a strike cell around their base. Then port attacks are planned, fire is refilled
// and the groups grow a turn older.
#include "core/types.h"

void RunEnemyPhase();

// After a move to the lane: a unit that has reached its lane patrols it.
void CheckLaneArrival(u16 u);
// Before a patrol move: a unit at one end of its lane turns to the other.
void NextPatrolEnd(u16 u);
// After a move toward a new zone: a unit near its centre re-plans, or goes for the zone's
// port when the player holds it.
void CheckZoneArrival(u16 u);
// A computer aircraft's strike cell: a random water cell at its full or half speed in one
// of the eight directions; kept when there is none.
void AirWander(u16 u);

// Installs the enemy phase and the recall of a zone's group into the rules.
void InstallOpponent();
