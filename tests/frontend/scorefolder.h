#pragma once
// A game folder of a test's own for the score tables: empty tables beside the built game's
// pictures and rank files, so that the test may write its score files.
#include <filesystem>

#include "core/paths.h"
#include "state/scores.h"

inline void UseScoreFolder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::remove_all(folder);
  fs::create_directories(folder / "BAZE");
  fs::create_directory_symlink(fs::path(MAREVIA_GAME_DIR) / "BMP", folder / "BMP");
  fs::create_directory_symlink(fs::path(MAREVIA_GAME_DIR) / "BAZE" / "RANK", folder / "BAZE" / "RANK");
  GameFolder = folder.string();
  for (u8 t = 1; t <= 3; ++t) ClearScoreFile(t);
}
