/*
 * Each hook is a file-local function slot: an Install call moves a callable into it, replacing the
 * one before, and the matching Show or Exit call runs it. The slot is tested first because calling
 * an empty std::function throws std::bad_function_call.
 */
#include "display/gamehooks.h"

#include <utility>

namespace {
std::function<void()> endOfMissionForm;
}  // namespace

void InstallEndOfMissionForm(std::function<void()> show) { endOfMissionForm = std::move(show); }

void ShowEndOfMissionForm() {
  if (endOfMissionForm) endOfMissionForm();
}

namespace {
std::function<void()> briefingForm;
std::function<void()> tutorialForm;
std::function<void()> exitToDesktop;

void RunHook(const std::function<void()>& hook) {
  if (hook) hook();
}
}  // namespace

void InstallBriefingForm(std::function<void()> show) { briefingForm = std::move(show); }
void ShowBriefingForm() { RunHook(briefingForm); }

void InstallTutorialForm(std::function<void()> show) { tutorialForm = std::move(show); }
void ShowTutorialForm() { RunHook(tutorialForm); }

void InstallExitToDesktop(std::function<void()> exit) { exitToDesktop = std::move(exit); }
void ExitToDesktop() { RunHook(exitToDesktop); }
