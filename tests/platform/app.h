#pragma once
// One application object for the whole test program, created on first use.
#include <QEventLoop>
#include <QTimer>
#include <functional>

#include "platform/fatal.h"

inline Application& TestApp() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static Application* app = new Application(argc, argv);
  return *app;
}

// Processes events until `done` holds or `ms` milliseconds passed; true when it held.
inline bool RunUntil(const std::function<bool()>& done, int ms = 5000) {
  QEventLoop loop;
  QTimer poll, limit;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QObject::connect(&limit, &QTimer::timeout, &loop, [&] { loop.quit(); });
  poll.start(5);
  limit.setSingleShot(true);
  limit.start(ms);
  if (!done()) loop.exec();
  return done();
}
