#include "platform/fatal.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/messagebox.h"

namespace {

void (*exitGuard)() = nullptr;
volatile std::sig_atomic_t guardRan = 0;
FatalExitHook fatalExitHook = nullptr;

void OnCrashSignal(int signal) {
  RunExitGuard();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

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
  guardRan = 0;
}

void RunExitGuard() {
  if (guardRan || !exitGuard) return;
  guardRan = 1;
  exitGuard();
}

void InstallCrashHandlers() {
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT, SIGHUP, SIGQUIT})
    std::signal(signal, OnCrashSignal);
  std::set_terminate(OnTerminate);
}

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
  std::fflush(nullptr);
  std::_Exit(1);
}

void InstallFatalExitHook(FatalExitHook hook) { fatalExitHook = hook; }
