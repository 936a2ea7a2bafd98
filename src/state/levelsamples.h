#pragma once
// BAZE/LEVEL.TXT, the sample fleets and rank badges of the difficulty screen: lines of four
// numbers A B C D. A 1..9 puts unit type D in column B, row C (1..5) of the sample box of
// level A; A 10..39 puts rank badge D (0..7, or 10 for a frame) of level A div 10 at pixel
// offsets B, C (0..255).
#include <cstddef>
#include <string>
#include <vector>

struct LevelSample {
  long A = 0, B = 0, C = 0, D = 0;
  int Line = 0;  // in the file, from 1
};

// The file is a few dozen short lines.
constexpr std::size_t LevelFileLimit = 64 * 1024;

// A line the screen can draw; any other is a DataFileError naming `source` and the line.
// Unit types are looked up in UnitTypes, which must be built.
void CheckLevelSample(const LevelSample& s, const std::string& source);
// Every line of `text`, each checked, in file order.
std::vector<LevelSample> ReadLevelSamples(const std::string& text, const std::string& source);
// The same from the file at `path`.
std::vector<LevelSample> ReadLevelFile(const std::string& path);
