/*
 * Turns errors that escape event handlers, and exceptions nobody catches, into an orderly end.
 * Application::notify passes the error's text to FatalError, which shows it, runs the exit guard
 * and leaves; the terminate handler runs the same guard and aborts. Both share guardRan, which
 * SetExitGuard resets.
 */
#include "platform/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/messagebox.h"

namespace {

void (*exitGuard)() = nullptr;
bool guardRan = false;
FatalExitHook fatalExitHook = nullptr;

void OnTerminate() {
  RunExitGuard();
  std::abort();
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Marevia"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    FatalError(error.what());
  } catch (...) {
    FatalError("An unexpected error stopped the game.");
  }
  return false;
}

void SetExitGuard(void (*guard)()) {
  exitGuard = guard;
  guardRan = false;
}

void RunExitGuard() {
  if (guardRan || !exitGuard) return;
  // Set before the call, so a guard that leads back here is not entered twice.
  guardRan = true;
  exitGuard();
}

void InstallTerminateHandler() { std::set_terminate(OnTerminate); }

void FatalError(const std::string& message) {
  static bool inFatal = false;
  if (inFatal) return;  // an error while reporting one: the first report decides
  inFatal = true;
  ShowMessageBeforeExit(message);
  RunExitGuard();
  inFatal = false;
  if (fatalExitHook) {
    fatalExitHook(1);
    return;
  }
  // _Exit runs no destructors or atexit handlers, so buffered output is written out first.
  std::fflush(nullptr);
  std::_Exit(1);
}

void InstallFatalExitHook(FatalExitHook hook) { fatalExitHook = hook; }
