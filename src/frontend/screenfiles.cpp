#include "frontend/screenfiles.h"

#include <QTimer>
#include <string>

#include "core/errors.h"
#include "platform/form.h"
#include "platform/messagebox.h"

bool ScreenFiles::Run(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const DataFileError& error) {
    failedShowing_ = form_.Showings();
    // The activation that follows the message may meet the same file: one message.
    if (reporting_) return false;
    reporting_ = true;
    // Not from inside a paint: the message box runs a loop of its own.
    QTimer::singleShot(0, &form_, [this, message = std::string(error.what())] {
      ShowMessage(message);
      if (OnLeave) OnLeave();
      form_.Close();
      reporting_ = false;
    });
    return false;
  }
}

bool ScreenFiles::Failed() const { return failedShowing_ == form_.Showings(); }
