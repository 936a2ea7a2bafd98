/*
 * Collects set-up problems in order and defines the screen hooks, null until installed, so a call
 * through one needs a test first.
 */
#include "state/setupnotes.h"

std::vector<std::string> SetUpNotes;
void (*ShowSetUpNote)(const std::string& text) = nullptr;
void (*ShowMoveRangeHighlight)(bool shown) = nullptr;
void (*StartAirDeploymentHint)() = nullptr;
void (*LoadTextureRowHook)(u8 row) = nullptr;

void ClearSetUpNotes() { SetUpNotes.clear(); }

void NoteSetUpProblem(const std::string& text) {
  SetUpNotes.push_back(text);
  if (ShowSetUpNote) ShowSetUpNote(text);
}
