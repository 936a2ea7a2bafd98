#pragma once
// The game screen and its dialogs live below the menus, briefing and end-of-mission forms,
// so they reach those forms through hooks that the program installs when it creates them.
// Until a hook is installed, calling it does nothing.
#include <functional>

// The end of a mission: shows the end form (outcome, score, rank, name for the hall of fame)
// and goes on as the kind of game asks.
void InstallEndOfMissionForm(std::function<void()> show);
void ShowEndOfMissionForm();

// The briefing, shown without a modal loop: after the purchases of turn 0, and from the
// HQ's OBJECTIVE (objective, victory conditions, quick help).
void InstallBriefingForm(std::function<void()> show);
void ShowBriefingForm();

// The tutorial, modally, on its first page.
void InstallTutorialForm(std::function<void()> show);
void ShowTutorialForm();

// Leaves the program from the game (the HQ's EXIT TO WINDOWS): the display mode the player
// had is put back and the main menu closes.
void InstallExitToDesktop(std::function<void()> exit);
void ExitToDesktop();
