#pragma once
// The screens on the road into a mission read data files of their own: pictures,
// LEVEL.TXT, a nation text, the scenario's records. One that is missing or damaged does not
// end the game: the screen says which file, once, and closes, so the road goes back to the
// screen before. Only what the start-up needs ends the game.
#include <functional>

class Form;

class ScreenFiles {
 public:
  explicit ScreenFiles(Form& form) : form_(form) {}

  // Runs `step` (a paint, an activation). A DataFileError from it is shown once the
  // handler has returned, and then the form closes. False when the step failed.
  bool Run(const std::function<void()>& step);
  // True when a step failed since the form was last shown.
  bool Failed() const;

  // Runs after the message, just before the form closes.
  std::function<void()> OnLeave;

 private:
  Form& form_;
  int failedShowing_ = -1;
  bool reporting_ = false;
};
