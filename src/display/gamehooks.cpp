#include "display/gamehooks.h"

#include <utility>

namespace {
std::function<void()> endOfMissionForm;
}  // namespace

void InstallEndOfMissionForm(std::function<void()> show) { endOfMissionForm = std::move(show); }

void ShowEndOfMissionForm() {
  if (endOfMissionForm) endOfMissionForm();
}
