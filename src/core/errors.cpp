/*
 * Turns a bad index or bad data file into an exception whose text names the table or file and what
 * was wrong, for example "table T: index 97 is outside 1..96". None of these functions returns, so
 * callers need no code after them.
 */
#include "core/errors.h"

void FailTableIndex(const char* table, long index, long lo, long hi) {
  throw TableIndexError("table " + std::string(table) + ": index " + std::to_string(index) +
                        " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

void FailTableIndex(const char* table, long x, long y, long xLo, long xHi, long yLo, long yHi) {
  throw TableIndexError("table " + std::string(table) + ": index (" + std::to_string(x) + ", " +
                        std::to_string(y) + ") is outside (" + std::to_string(xLo) + ".." +
                        std::to_string(xHi) + ", " + std::to_string(yLo) + ".." +
                        std::to_string(yHi) + ")");
}

void FailDataFile(const std::string& file, const std::string& what) {
  throw DataFileError(file + ": " + what);
}
