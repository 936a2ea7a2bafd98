#pragma once
// The computer's patrol plan of the map: every playable zone is cut into strips of six
// rows ('H') and six columns ('V'), each with three lanes whose ends lie in open water,
// and a zone without a port gets six diagonal sectors ('K') on top.
#include <string>

// Rebuilds the sectors and lanes of every playable zone (5 .. 4 + ZoneCount) from the
// zone records and the map. A zone that does not lie on the map, or that needs more
// sectors than a zone holds, gets no sectors; the result then names the first such zone
// (empty when every zone was cut).
std::string PrepareAiZones();
