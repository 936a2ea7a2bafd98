#pragma once
// Time for the game: the millisecond of the day (for reseeding) and a monotonic
// millisecond count (for pauses). Tests install a fake clock so that loops which
// reseed on every draw stay deterministic and end.
#include <cstdint>

#include "core/types.h"

class Clock {
 public:
  virtual ~Clock() = default;
  virtual u32 MillisecondOfDay() = 0;       // 0..86399999, local time
  virtual std::int64_t MonotonicMs() = 0;   // never goes back
  // Lets about `ms` milliseconds of the monotonic clock pass without using the processor.
  virtual void SleepMs(std::int64_t ms) = 0;
};

// The clock in use; the system clock unless a test installed another.
Clock& GameClock();
// Installs `clock` (not owned) for the game; nullptr puts the system clock back.
void InstallClock(Clock* clock);

// A pause of `ms` milliseconds on the monotonic clock: it returns once ms - 15 have passed,
// at once for 15 or less, and processes no messages. The thread sleeps meanwhile.
void Delay(int ms);

// A test clock: every read advances it by `step` milliseconds.
class FakeClock : public Clock {
 public:
  explicit FakeClock(u32 start = 0, u32 step = 1) : now_(start), step_(step) {}
  u32 MillisecondOfDay() override { return static_cast<u32>(Advance() % 86400000); }
  std::int64_t MonotonicMs() override { return Advance(); }
  // Sleeping moves the clock on by `ms`; the test does not wait.
  void SleepMs(std::int64_t ms) override {
    now_ += ms;
    slept_ += ms;
  }
  std::int64_t Slept() const { return slept_; }
  void Set(std::int64_t now) { now_ = now; }
  void SetStep(u32 step) { step_ = step; }
  std::int64_t Now() const { return now_; }

 private:
  std::int64_t Advance() {
    std::int64_t t = now_;
    now_ += step_;
    return t;
  }
  std::int64_t now_;
  u32 step_;
  std::int64_t slept_ = 0;
};
