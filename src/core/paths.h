#pragma once
// Paths in the game folder. The folder is the current directory at start-up, kept
// whole: a long folder name must not cut every data path short. Data paths are written
// the way the game names them ("\BMP\MENI\ZNAK.BMP", "/BAZE/SCEN/"), so both separators
// are accepted and each name is found whatever its case.
#include <string>
#include <string_view>

extern std::string GameFolder;

// Sets GameFolder to the current directory.
void SetGameFolderToCurrentDirectory();

// GameFolder + relative, resolved on disk: every existing component matches whatever
// its case; a component that does not exist (a file about to be written) stays as given.
std::string GamePath(std::string_view relative);

// The same resolution below any folder.
std::string ResolvePath(const std::string& folder, std::string_view relative);
