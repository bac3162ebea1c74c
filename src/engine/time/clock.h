#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/time/date_time.h"

namespace engine {

inline constexpr double kFrameSeconds = 1.0 / 60;
inline constexpr float kFixedStepSeconds = 1.0f / 60;

// How far local time is ahead of UTC at a UTC moment.
using TimeZone = std::function<TimeSpan(DateTime)>;
TimeSpan SystemTimeZone(DateTime utc);

// A world's three times: scaled (the game's), real, and the wall clock.
class Clock {
 public:
  // With `start` (UTC) the wall clock is virtual and moves with real time; without, it is the system's.
  Clock(std::optional<DateTime> start, TimeZone zone);

  void BeginFrame(double realSeconds);
  // Time that passes with no frames, as while the app is paused: real time and a virtual wall clock move on.
  void Skip(double realSeconds);

  DateTime UtcNow() const;
  DateTime ToLocal(DateTime utc) const { return utc + zone(utc); }
  DateTime ToUtc(DateTime local) const;

  float timeScale = 1;
  double scaledTime = 0;
  double realTime = 0;
  float delta = 0;
  float realDelta = 0;
  std::int64_t frame = 0;

 private:
  std::optional<DateTime> start;
  TimeZone zone;
};

// The current world's clock, and its usual readings. Times are in seconds since the world began.
Clock& GetClock();
float DeltaTime();
float RealDeltaTime();
double ScaledTime();
double RealTime();
std::int64_t FrameCount();
DateTime UtcNow();
DateTime LocalNow();

}  // namespace engine
