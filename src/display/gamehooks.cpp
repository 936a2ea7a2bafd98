#include "display/gamehooks.h"

#include <utility>

#include "platform/form.h"

namespace {
std::function<void()> endOfMissionForm;
std::function<void()> endOfProgram;
}  // namespace

void InstallEndOfMissionForm(std::function<void()> show) { endOfMissionForm = std::move(show); }

void ShowEndOfMissionForm() {
  if (endOfMissionForm) endOfMissionForm();
}

void InstallEndOfProgram(std::function<void()> end) { endOfProgram = std::move(end); }

void EndProgram() {
  if (endOfProgram) endOfProgram();
  else TerminateApplication();
}
