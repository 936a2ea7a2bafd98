#include "display/about.h"

#include <fstream>

#include "core/paths.h"
#include "platform/shell.h"
#include "state/gamestate.h"

std::string AboutTitle() {
  std::string title = "MV:KORVANE " + VersionText.str() + VersionSuffix.str() + std::to_string(VersionBuild);
  if (title.size() > 40) title.resize(40);
  return title;
}

std::string GameWebAddress() {
  std::ifstream in(GamePath("/BAZE/WEB.TXT"));
  std::string line;
  if (!in || !std::getline(in, line)) return "";
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return IsWebAddress(line) ? line : "";
}

bool OpenGameWebPage() {
  const std::string address = GameWebAddress();
  return !address.empty() && OpenWithDefaultProgram(address);
}
