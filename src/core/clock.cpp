/*
 * Gives the game its time and pauses from the system, or from another clock once one is installed.
 * Pauses count on the steady clock, so a change of the system's time of day neither stretches nor
 * cuts them.
 */
#include "core/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace {

class SystemClock : public Clock {
 public:
  u32 MillisecondOfDay() override {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // 01:02:03.004 gives 3723 seconds, so 3723004.
    return static_cast<u32>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
  }
  std::int64_t MonotonicMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  void SleepMs(std::int64_t ms) override {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
};

SystemClock system_clock_instance;
Clock* installed = nullptr;

}  // namespace

Clock& GameClock() { return installed ? *installed : system_clock_instance; }

void InstallClock(Clock* clock) { installed = clock; }

void Delay(int ms) {
  if (ms <= 15) return;
  Clock& clock = GameClock();
  // Delay(100) ends 85 ms from here. The end is fixed once, so repeated short sleeps do not add up
  // to a longer pause.
  const std::int64_t end = clock.MonotonicMs() + (ms - 15);
  // A sleep may end early on a signal, never late by much: read the clock again until the
  // pause is over.
  for (std::int64_t now = clock.MonotonicMs(); now < end; now = clock.MonotonicMs()) clock.SleepMs(end - now);
}
