#pragma once
// Whole files in and out, for the data files and the saved games. Only regular files are
// read (a folder, a device or a pipe in place of a file is refused without waiting on it),
// never more than the size their format allows, and every failure is a DataFileError
// naming the file.
#include <cstddef>
#include <string>
#include <vector>

#include "core/types.h"

// Every byte of the file at `path`; a file longer than `maxBytes` is refused unread.
std::vector<u8> ReadFileBytes(const std::string& path, std::size_t maxBytes);
// The same as text.
std::string ReadTextFile(const std::string& path, std::size_t maxBytes);
// Replaces the file at `path` with `bytes`.
void WriteFileBytes(const std::string& path, const std::vector<u8>& bytes);
// Replaces the file at `path` with `bytes` so that a failure or a crash at any moment leaves
// either the old file or the new one: the bytes go to the side file `path` + `sideSuffix`,
// reach the disk, and only then take the file's place.
void ReplaceFileDurably(const std::string& path, const std::vector<u8>& bytes, const std::string& sideSuffix);

// The first line of the text file at `path` without its line end and trailing blanks (a
// setting of the game folder); "" when the file is missing or empty.
std::string ReadFirstLine(const std::string& path);
