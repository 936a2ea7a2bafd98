#pragma once
// The game screen and its dialogs live below the menus, briefing and end-of-mission forms,
// so they reach those forms through hooks that the program installs when it creates them.
// Until a hook is installed, calling it does nothing.
#include <functional>

// The end of a mission: shows the end form (outcome, score, rank, name for the hall of fame)
// and goes on as the kind of game asks.
void InstallEndOfMissionForm(std::function<void()> show);
void ShowEndOfMissionForm();
