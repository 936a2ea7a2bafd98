#pragma once
// Checked access to the opponent's tables: zones, sectors, groups and ports are numbered
// from 1, and a number of 0 (or past the table) means "none". Every lookup through these
// gives nullptr for such a number instead of reading an entry that is not one.
#include "core/types.h"
#include "state/gamestate.h"
#include "state/zones.h"

constexpr u8 FirstPlayableZone = 5;

// Zone z, when z names one of the 26.
ZoneRecord* ZoneAt(long z);
// Group g, when g is one of the groups in use (1..AiGroupCount).
GroupRecord* GroupAt(long g);
// Sector s of zone z, when both exist and s is one of the zone's sectors in use.
SectorRecord* SectorAt(long z, long s);
// Port p, when p is one of the ports of the map in use.
PortRecord* PortAt(long p);
// The group of computer unit `id`, nullptr when it belongs to none.
GroupRecord* GroupOfUnit(u16 id);

// The last playable zone (4 + ZoneCount, kept to the table).
u8 LastPlayableZone();
// A zone whose sectors the opponent can use: it lies on the map and was cut into sectors.
bool ZoneHasSectors(long z);
// A port's zone (Size 6).
bool IsPortZone(long z);

// The Euclidean distance between two cells, rounded to the nearest integer (the root of a
// whole number never ends in exactly one half).
i32 RoundedDistance(i32 x0, i32 y0, i32 x1, i32 y1);
// A unit that is in play and stands on the map.
bool IsOnMapInPlay(u16 id);
