#pragma once
// Opening a document or a web page with the desktop's default program. The opener is
// started with an argument vector, never through a shell, so no character of a path or an
// address can turn into a command.
#include <functional>
#include <string>

// Starts the desktop's opener (xdg-open) on `target` and returns at once; false when it
// could not be started. What the opener then does (no browser, a missing page) it reports
// itself, if at all.
bool OpenWithDefaultProgram(const std::string& target);

// Opens `target`, a file or a web address, as OpenWithDefaultProgram does; when it cannot,
// a message box tells the player why: the file is missing, or no program was found to open
// it. `what` names the target in that message ("help page"). False when nothing was opened.
bool OpenOrSayWhy(const std::string& target, const std::string& what);

// The game's help page, help/help.htm of the game folder.
std::string HelpPagePath();
// Opens the help page for HELP, saying why when it cannot.
bool OpenHelpPage();

// True for an address the game may hand to the opener as a web page: http or https, no
// blanks or control characters, and not starting with '-' (never taken for an option).
bool IsWebAddress(const std::string& address);

// Tests see what would be opened: while a hook is installed it gets the target instead
// of starting the opener, and its answer is returned. nullptr puts the opener back.
using OpenDocumentHook = std::function<bool(const std::string&)>;
void InstallOpenDocumentHook(OpenDocumentHook hook);
