#pragma once
// The game screen and its dialogs live below the menus, briefing and end-of-mission forms,
// so they reach those forms through hooks that the program installs when it creates them.
// Until a hook is installed, calling it does nothing, unless its comment says otherwise.
#include <functional>

// The end of a mission: shows the end form (outcome, score, rank, name for the hall of fame)
// and goes on as the kind of game asks.
void InstallEndOfMissionForm(std::function<void()> show);
void ShowEndOfMissionForm();

// The end of the program from the game screen (Alt+F4): the main menu closes, which ends
// the program. Until a hook is installed every message loop is ended.
void InstallEndOfProgram(std::function<void()> end);
void EndProgram();
