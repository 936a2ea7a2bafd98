#pragma once
// Whole files in and out, for the record files. Failures are DataFileErrors naming the file.
#include <string>
#include <vector>

#include "core/types.h"

// Every byte of the file at `path`.
std::vector<u8> ReadFileBytes(const std::string& path);
// Replaces the file at `path` with `bytes`, all or nothing: on a failure the file that was
// there stays as it was.
void WriteFileBytes(const std::string& path, const std::vector<u8>& bytes);

// The first line of the text file at `path` without its line end and trailing blanks (a
// setting of the game folder); "" when the file is missing or empty.
std::string ReadFirstLine(const std::string& path);
