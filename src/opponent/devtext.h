#pragma once
// Developer texts of the opponent: shown only in a developer build (GFINALE 0), through
// a handler that the screen installs. Without a handler nothing is shown.
#include <string>

using DeveloperTextHandler = void (*)(const std::string& text);
extern DeveloperTextHandler DeveloperTextShown;

// Shows `text` when GFINALE is 0 and a handler is installed.
void ShowDeveloperText(const std::string& text);
