#pragma once
// The program's ways out. Whatever ends it in order (an error escaping an event handler,
// an exception nobody catches, the end of the message loop), the exit guard runs once
// first: the game uses it to give the player back the display mode it found. A crash or
// a kill is left to the display guard process (platform/displayguard.h): no signal
// handler of ours runs.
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

// An exception nobody catches runs the exit guard, then ends the program as usual.
void InstallTerminateHandler();

// Shows `message`, runs the exit guard and ends the program with code 1.
void FatalError(const std::string& message);

// Tests end a fatal error themselves: while a hook is installed it is called with the exit
// code instead of ending the process, and FatalError returns.
using FatalExitHook = void (*)(int code);
void InstallFatalExitHook(FatalExitHook hook);
