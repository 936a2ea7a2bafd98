#pragma once
// Repair: how much armour a repair restores, and the REPAIR button that is enabled exactly
// when the selected unit may repair. The order itself belongs to the game screen.
#include "core/types.h"

// The armour points a repair of unit `id` restores now: 0, 2 or 3.
u8 RepairAmount(u16 id);
// True when the unit may repair now: not acted, no aircraft, damaged, and help at hand.
bool CanRepair(u16 id);
// Sets the REPAIR button for a newly selected unit.
void UpdateRepairButton(u16 id);
