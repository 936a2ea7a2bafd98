#include "core/files.h"

#include <fstream>
#include <iterator>

#include "core/errors.h"

std::vector<u8> ReadFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) FailDataFile(path, "cannot be opened for reading");
  std::vector<u8> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) FailDataFile(path, "cannot be read");
  return bytes;
}

void WriteFileBytes(const std::string& path, const std::vector<u8>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) FailDataFile(path, "cannot be created");
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) FailDataFile(path, "cannot be written");
}
