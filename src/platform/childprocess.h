#pragma once
// The game ignores SIGXFSZ, so that a write past a file-size limit fails with a message
// instead of killing it. A program the game starts (the opener, the mail hand-over) would
// inherit that through exec; while one of these guards lives, the signal has its default
// disposition again, so that the programs started meanwhile get the default. The game runs
// on one thread, so nothing else writes in that moment.
#include <csignal>

class DefaultSignalsForChildren {
 public:
  DefaultSignalsForChildren() : saved_(std::signal(SIGXFSZ, SIG_DFL)) {}
  ~DefaultSignalsForChildren() {
    if (saved_ != SIG_ERR) std::signal(SIGXFSZ, saved_);
  }
  DefaultSignalsForChildren(const DefaultSignalsForChildren&) = delete;
  DefaultSignalsForChildren& operator=(const DefaultSignalsForChildren&) = delete;

 private:
  void (*saved_)(int);
};
