/*
 * Passes text to the installed handler only while GFINALE is 0.
 */
#include "opponent/devtext.h"

#include "state/gamestate.h"

DeveloperTextHandler DeveloperTextShown = nullptr;

void ShowDeveloperText(const std::string& text) {
  if (GFINALE == 0 && DeveloperTextShown != nullptr) DeveloperTextShown(text);
}
