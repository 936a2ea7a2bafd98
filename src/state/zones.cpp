/*
 * Defines the zone and group tables that the header declares extern.
 */
#include "state/zones.h"

RangeArray<ZoneRecord, 1, 26> AiZones("AiZones");
RangeArray<GroupRecord, 1, 20> AiGroups("AiGroups");
