#pragma once
// The program's ways out. Whatever ends it (an error escaping an event handler, a crash
// signal, the end of the message loop), the exit guard runs once first: the game uses it
// to give the player back the display mode it found.
#include <QApplication>
#include <string>

// The application object: an error escaping any event handler (a bad table index, a
// bad data file ...) is shown in a message box and ends the program with code 1.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// `guard` runs once, on the first way out that calls RunExitGuard.
void SetExitGuard(void (*guard)());
void RunExitGuard();

// SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT, SIGHUP and SIGQUIT run the
// exit guard, then take their usual course; so does an exception nobody catches.
void InstallCrashHandlers();

// Shows `message`, runs the exit guard and ends the program with code 1.
void FatalError(const std::string& message);

// Tests end a fatal error themselves: while a hook is installed it is called with the exit
// code instead of ending the process, and FatalError returns.
using FatalExitHook = void (*)(int code);
void InstallFatalExitHook(FatalExitHook hook);
