#pragma once
// The sentences that tell the player a mission's objectives and its restriction, shown by
// the selection form, the briefing and the purchase screen.
#include <string>

#include "core/types.h"

// The sentence for objective block `block` (1 or 2) of the mission in play; empty for a
// block without objective.
std::string ObjectiveText(u8 block);

struct RestrictionLines {
  std::string Line1, Line2;
};
// The two lines for restriction code `code` of the mission in play; a FREE HUNT mission
// says instead that its major victory is disabled.
RestrictionLines RestrictionText(u8 code);

// What the victory limits of the first objective count: " TURNS", " FRIENDLY PORTS",
// " ESCORTED SHIPS" or nothing.
std::string ObjectiveLimitUnit(u8 kind);
