#pragma once
// What every set-up must leave behind, checked cell by cell against the map file's own
// terrain: a list of every broken rule, empty when all hold.
#include <string>
#include <vector>

// Run right after a set-up; it reloads the map to learn the terrain and puts GM back.
std::vector<std::string> SetUpInvariantFaults();
