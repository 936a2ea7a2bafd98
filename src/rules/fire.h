#pragma once
// Fire and destruction. There are no dice: one shot costs the attacker one of its shots this
// turn and the target one armour point; at 0 armour the unit is destroyed.
#include <string>

#include "core/types.h"

// After a sweep with contacts: a computer unit fires at them in priority order; a player unit
// reports them and waits for fire orders while it has shots and a contact is on the map.
void HandleContacts(u16 id);
// True when `attacker` may shoot at `target` (a unit or stern id): it detects it and its fire
// pattern covers the target's cell.
bool CanFireAt(u16 attacker, u16 target);
// One shot of `attacker` at the cell of `target` (a unit or stern id). False when the shot
// is refused and nothing was spent: no shot left, or the target not afloat or without armour.
bool FireAtTarget(u16 attacker, u16 target);
// Records the kind of attack (air, gunfire, torpedo, port artillery) on ship `target`.
void RecordAttackKind(u16 attacker, u16 target);
// The two report lines of a computer unit's first shot at player unit `target`.
void ReportAttack(u16 attacker, u16 target);
// Destroys ship `id`: score, report, removal from the map and the lists, loss log.
void DestroyUnit(u16 id);

// A unit as the report lines name it: its class abbreviation, a blank, its name without the
// blanks around it.
std::string ReportedName(u16 id);
