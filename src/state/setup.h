#pragma once
// The starting position of a mission: map, both sides' forces, the computer's groups, and
// the deployment out of the home areas (fixed placements, the distribution over the zones,
// port garrisons, aircraft at their ports, special names), then the port artillery.
#include "core/types.h"

// The whole set-up at turn 0; nothing unless GameType is 1, 2 or 3. A map, scenario or
// forces file that cannot be read is a DataFileError. What the data asked for but could not
// be done (a unit without a place ...) is in SetUpNotes.
void SetUpMission();
// Port artillery around the computer's ports.
void SpawnPortArtillery(u16 bonus, u16 variety);

void ApplyFixedPlacements();
void DistributeAiGroups();
void GarrisonComputerPorts();
void PlaceGroupAtZonePort(u8 g);
void PlaceGarrisonShip(u16 id, u8 x, u8 y);
void PlaceStartingAircraft();
void PlaceAircraftAtPort(u16 id, u8 k);
void PutAircraftOnCell(u16 id, u8 x, u8 y);
void NameSpecialShips();
