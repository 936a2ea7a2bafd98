#pragma once
// Scripted players for the tests of forms: steps that act inside the modal loops the forms
// open, and screenshots for a developer to look at.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app.h"
#include "platform/form.h"

// Saves what the screen shows when MAREVIA_SHOTS names a folder: the pictures a developer
// looks at.
inline void Shot(const char* name) {
  const char* folder = std::getenv("MAREVIA_SHOTS");
  if (!folder) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

// Actions run one after the other from a timer, each once its condition holds, so that a
// test can act inside the modal loops that the forms open.
struct Script {
  struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
  };
  std::vector<Step> steps;
  std::size_t next = 0;
  bool running = false;

  void Then(std::function<bool()> ready, std::function<void()> act) { steps.push_back({std::move(ready), std::move(act)}); }
  void When(Form* active, std::function<void()> act) {
    Then([active] { return Form::Active() == active; }, std::move(act));
  }
  // Runs `start` (which may open modal forms) and the steps; true when every step ran.
  bool Run(const std::function<void()>& start) {
    running = true;
    Poll();
    start();
    const bool done = RunUntil([this] { return next == steps.size(); }, 20000);
    running = false;
    RunUntil([] { return false; }, 20);  // lets the last poll find the script stopped
    return done;
  }

 private:
  // A new timer for every poll: a timer whose action waits in a modal loop does not fire
  // again inside that loop, a new one does.
  void Poll() {
    QTimer::singleShot(5, [this] {
      if (!running) return;
      Poll();
      if (next < steps.size() && steps[next].ready()) steps[next++].act();
    });
  }
};
