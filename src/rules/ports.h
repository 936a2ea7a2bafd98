#pragma once
// The rules that tie units to ports: capture after a move, a computer garrison holding the
// port of its zone, escorted units delivered at the goal port, and the two tests for
// placing aircraft near own ports.
#include "core/types.h"

constexpr u8 PortOwnerPlayer = 1;
constexpr u8 PortOwnerComputer = 2;
constexpr u8 MajorPort = 1;
constexpr u8 MinorPort = 2;

constexpr u8 PortTakenByPlayerMessage = 100;    // + port number
constexpr u8 PortTakenByComputerMessage = 130;  // + port number

inline constexpr const char* AirUnitAlreadyPlacedText = "You have already placed air unit here.";

// The ports of the map in use (the count of the port table, kept to its capacity).
u8 PortCount();

// After a move: `side` is the owner of the ports the mover may take (2 for a player mover,
// 1 for a computer mover). A capture by the player in a conquest mission checks whether the
// mission is won.
void CheckPortCapture(u16 unit, u8 side);
// Takes every port of `side` under the mover `unit`: on its cell and, for a two-cell ship,
// on its stern's. A ship that takes a port by its stern is the ship that holds it. True
// when a port was taken.
bool TryCapturePort(u16 unit, u8 side);
// Gives port `p` to the other side, pays a first capture by the player, and shows the
// capture message.
void FlipPortOwner(u8 p);
// The computer group of port p's zone re-plans and `unit` holds the port.
void GarrisonZonePort(u8 p, u16 unit);
// A computer unit standing on the major port of its own zone early in a conquest mission
// stays there as its garrison.
void CheckUnitOnZonePort(u16 unit);
// A player unit of the escorted type standing on the goal port.
bool IsEscortAtGoalPort(u16 unit);
// Counts the delivery and takes the unit (both cells of a two-cell ship) off the map.
void DeliverEscortedUnit(u16 unit);
// May a plane be placed on (x, y): free land within 3 cells of a port owned by `side`, and
// not the home cell of a plane already placed (that refusal shows a message box).
bool CanPlaceAirUnit(u8 x, u8 y, u8 side);
// Some cell that CanPlaceAirUnit(x, y, side) accepts exists; it shows nothing.
bool AnyCellForAirUnit(u8 side);
// Some own port has free land within 3 cells.
bool HasFreeLandNearOwnPort();

// Sends the computer group of major port p's zone back to retake it. The opponent installs
// it; until then a capture by the player recalls nobody.
extern void (*RecallZoneGroupToPortHook)(u8 port);

// Takes record `id` (a unit, or the stern of a two-cell ship) off the map: hidden, its cell
// given back what it covered (a unit standing on it stays) and redrawn, position 0, out of
// play, its mini-map cell cleared.
void TakeRecordOffMap(u16 id);
