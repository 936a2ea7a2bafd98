/*
 * Builds real paths from the game's own spelling by walking the relative path one name at a time
 * and looking each up in the folder reached so far. A name found nowhere is kept as given, so the
 * path of a new file can be built too.
 */
#include "core/paths.h"

#include <strings.h>

#include <filesystem>
#include <system_error>

std::string GameFolder;

void SetGameFolderToCurrentDirectory() {
  std::error_code ec;
  auto cwd = std::filesystem::current_path(ec);
  GameFolder = ec ? std::string(".") : cwd.string();
}

namespace {

std::string FindEntry(const std::filesystem::path& dir, const std::string& name) {
  std::error_code ec;
  // An exact match wins over names that differ only in case and saves listing the folder.
  if (std::filesystem::exists(dir / name, ec)) return name;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (strcasecmp(entry.c_str(), name.c_str()) == 0) return entry;
  }
  return name;
}

}  // namespace

std::string ResolvePath(const std::string& folder, std::string_view relative) {
  std::filesystem::path path = folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
  std::string part;
  auto flush = [&] {
    // Empty pieces are skipped, so a leading separator, as in "\BMP", does not make the path start
    // again from the root.
    if (!part.empty() && part != ".") path /= FindEntry(path, part);
    part.clear();
  };
  for (char c : relative) {
    if (c == '\\' || c == '/') {
      flush();
    } else {
      part += c;
    }
  }
  flush();
  return path.string();
}

std::string GamePath(std::string_view relative) { return ResolvePath(GameFolder, relative); }
