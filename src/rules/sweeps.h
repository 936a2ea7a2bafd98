#pragma once
// Sensor sweeps: after every move or stand a unit looks over the cells of its fire pattern.
// What it may see there is exactly what it may shoot at. Contacts go into AODSTREL and lead
// into combat; the player's sweeps leave search marks so he sees where he has looked.
#include "core/types.h"
#include "state/map.h"

// The three detection rules: a submarine is seen only by a sonar type, an aircraft only by an
// air-detection type (or 72, 82), and a submarine never sees port artillery.
bool CanDetect(i32 observerType, i32 targetType);

// The ship an id belongs to: a stern id gives its bow's id, any other id itself.
u16 ShipOfUnitId(u16 id);

// Sweeps the fire pattern of unit `id`: lists contacts in AODSTREL and marks (on) or, for the
// player's clearing sweep at the end of his phase (!on), clears the search marks; then hands
// the contacts to HandleContacts.
void SweepAroundUnit(u16 id, bool on);
// Appends the ship of `target` (a unit or stern id found in a swept cell) to AODSTREL when
// `sweeper` detects it; no ship twice, at most 20.
void AddContact(u16 target, u16 sweeper);
// Raises the search state of cell (x, y), whose map word is `v`, for a sweep by `observer`.
void MarkSearchedCell(i32 x, i32 y, MapCell v, u16 observer);
// Sets the search state and highlight of cell (x, y), whose map word is `v`, to 0.
void ClearSearchedCell(i32 x, i32 y, MapCell v);
// Makes computer unit `id` visible and reports it as a new contact.
void ReportNewContact(u16 id);
// Reorders AODSTREL for the computer's fire: mission targets and ships on major ports first,
// then the higher type ids.
void PrioritizeContacts();
// True when the cell of unit `id` (or its stern's) is a major port.
bool IsOnMajorPort(u16 id);
// Adds the computer's contacts that are still on the map to AGONIC.
void RecordSpottedUnits();
