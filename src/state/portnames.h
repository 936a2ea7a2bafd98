#pragma once
// Names of the ports of the map in play, for the capture messages and the briefing.
#include <string>

#include "core/pstring.h"
#include "core/types.h"

// The place name of port `port` on the current texture row; empty where the table has none
// (port numbers outside 1..10, texture rows outside 1..17, or an empty entry).
PString<12> PortNameFromTable(u8 port);

// "Major Port " or "Port ", then the place name when the map is drawn with enough sea
// texture cells for that port to have one (port <= TextureTileCount div 2), else "X-Y".
std::string PortDisplayName(u8 port);
