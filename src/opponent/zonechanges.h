#pragma once
// Whole computer groups moving across the map: a group leaves a home area at once, an
// open zone after twelve turns or by chance on the first turn, when a linked zone has room
// for it; every few turns the nearest group is sent against a player major port that no
// group of the computer guards; and when the player takes a major port, the group of that
// port's zone turns back to retake it.
#include "core/types.h"

// The group of unit u should leave its zone now.
bool ShouldChangeZone(u16 u);
// A zone linked to the zone of u's group can take the group.
bool HasLinkedZoneWithRoom(u16 u);
// Picks the new zone of u's group among the links of its zone, or leaves it where it is.
void ChooseNewZone(u16 u);
// The group's ships in play sail to the centre of its zone (AiStateToZone).
void SendGroupToZone(u8 g);

// A unit on its way to a zone whose moves have brought it no nearer to the zone's centre
// for this many moves in a row will not get there: the moves swing it between the same
// few cells, or a coast stands in the way.
constexpr u8 ZoneVoyageStallMoves = 3;
// After a move of unit u toward the centre of its zone: u has come no nearer to it for
// ZoneVoyageStallMoves moves.
bool ZoneVoyageStalled(u16 u);
// Unit u measures its way to the zone afresh from where it stands (it was carried off its
// course).
void RestartZoneVoyage(u16 u);
// No unit is on its way anywhere yet: a mission starts or a game was loaded.
void ForgetZoneVoyages();
// Every PortAttackPeriod turns: sends a group against a player major port without guard.
void PlanPortAttack();
// The group to send into zone z (the nearest of a linked open zone, within 23 cells of z's
// corner), 0 when none.
u8 FindAttackGroup(u8 z);
// The player took major port p: the group of its zone sails back to retake it.
void RecallZoneGroupToPort(u8 p);
