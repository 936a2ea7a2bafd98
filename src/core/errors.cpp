#include "core/errors.h"

void FailTableIndex(const char* table, long index, long lo, long hi) {
  throw TableIndexError("table " + std::string(table) + ": index " + std::to_string(index) +
                        " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

void FailDataFile(const std::string& file, const std::string& what) {
  throw DataFileError(file + ": " + what);
}
