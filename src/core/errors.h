#pragma once
// The two ways the game stops on bad state: an index outside its table, and a data
// file that does not say what the game needs. Both carry a message for the player.
#include <stdexcept>
#include <string>

struct TableIndexError : std::out_of_range {
  using std::out_of_range::out_of_range;
};

struct DataFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void FailTableIndex(const char* table, long index, long lo, long hi);
// A two-index table names both indices, so the one outside its range can be told.
[[noreturn]] void FailTableIndex(const char* table, long x, long y, long xLo, long xHi, long yLo,
                                 long yHi);
[[noreturn]] void FailDataFile(const std::string& file, const std::string& what);
