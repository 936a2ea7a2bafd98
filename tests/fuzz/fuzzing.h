#pragma once
// What the fuzz targets share: the built game folder, a private scratch game folder for the
// loaders that read their file by name, and the running game a saved game is loaded over.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/clock.h"

// The built game folder (MAREVIA_GAME_DIR in the environment, else the one of the build).
std::string BuiltGameFolder();

// A game folder of this process only, removed at exit; it starts empty.
std::string ScratchGameFolder();
// Writes `size` bytes to GameFolder-relative `relative` of the scratch folder (folders made).
std::string PutScratchFile(const std::string& relative, const std::uint8_t* data, std::size_t size);
// Copies a file of the built game folder into the scratch folder, at the same place.
void CopyIntoScratch(const std::string& relative);

// A clock that moves one millisecond a read, so reseeding draws stay repeatable.
FakeClock& FuzzClock();

// A target calls this when the loader refused its input. The replay counts the calls: an
// input kept under a folder named "refused" must be refused (the fault it showed was bad
// data taken for good).
void FuzzRefused();
long FuzzRefusalCount();

// A loader did what it must never do: report it the way a sanitizer does, and stop.
[[noreturn]] void FuzzFault(const std::string& what);

// Shipped scenario `row` set up at turn 0 at `level`, the way the briefing does it, in the
// built game folder.
void SetUpShippedScenario(unsigned row, unsigned level);
