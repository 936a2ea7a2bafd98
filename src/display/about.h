#pragma once
// What the About message says and where its link leads. The address of the game's web
// page is a setting: the first line of BAZE/WEB.TXT, which the game ships with its default
// address; a missing file, an empty line or anything but an http(s) address means no link.
#include <string>

// "MV:KORVANE " + the version, suffix and build, at most 40 characters.
std::string AboutTitle();

// The web page's address from the setting, or "" when there is none to open.
std::string GameWebAddress();

// Opens the web page in the player's browser; when there is no address or no program to
// open it, a message box says so and the answer is false.
bool OpenGameWebPage();
