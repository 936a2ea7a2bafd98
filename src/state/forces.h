#pragma once
// The scenario in play and the starting forces of both sides: one row of the scenario file
// with the objective adjusted to the difficulty, and the blocks of BAZE/TAKT.TXT.
#include <cstddef>

#include "core/types.h"
#include "state/gamestate.h"

// Reads record n (from 1) of the scenario file into CurrentScenario and Objectives and
// adjusts the first objective to Difficulty. A missing record is a DataFileError.
void LoadScenarioDetails(u8 n);
// The first objective made easier (CADET) or harder (ADMIRAL).
void AdjustObjectiveForDifficulty(MissionObjective& objective, u8 difficulty);
// The record number of the first row with `code`; 0 when no row has it.
u16 ScenarioNumberForCode(u8 code);

constexpr u8 PlayerForces = 0;
constexpr u8 ComputerForces = 1;
// Creates the starting units of one side for a scenario code. A missing block, a unit of an
// undefined type, more than 100 units or a computer group behind an empty one is a
// DataFileError naming TAKT.TXT, raised before any unit is created.
void LoadStartingForces(u16 code, u8 side);

// The production points the computer may still spend on better starting types in a campaign.
extern u16 ComputerUpgradeBudget;

// TAKT.TXT holds a block of 81 numbers per scenario code and side: a few hundred kilobytes at most.
constexpr std::size_t ForcesFileLimit = 4 * 1024 * 1024;
// The type to create for `type`, the budget lowered by the price difference.
u8 UpgradeComputerType(u8 type);
