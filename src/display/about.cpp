/*
 * Puts together the About title and opens the web page, whose address is read from disk again on
 * each call, so nothing is cached.
 */
#include "display/about.h"

#include "core/files.h"
#include "core/paths.h"
#include "platform/messagebox.h"
#include "platform/shell.h"
#include "state/gamestate.h"

std::string AboutTitle() {
  std::string title = "MV:KORVANE " + VersionText.str() + VersionSuffix.str() + std::to_string(VersionBuild);
  // The prefix takes 11 characters, leaving 29; an overlong title loses its build digits first.
  if (title.size() > 40) title.resize(40);
  return title;
}

std::string GameWebAddress() {
  const std::string line = ReadFirstLine(GamePath("/BAZE/WEB.TXT"));
  // A refused line becomes "", so callers test only for empty.
  return IsWebAddress(line) ? line : "";
}

bool OpenGameWebPage() {
  const std::string address = GameWebAddress();
  if (address.empty()) {
    ShowMessage("The game's web page has no address: the first line of BAZE/WEB.TXT holds it, beginning with "
                "http:// or https://.");
    return false;
  }
  return OpenOrSayWhy(address, "web page");
}
