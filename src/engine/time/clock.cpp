/*
 * Keeps a world's time: BeginFrame moves the scaled and the real time on once per frame, and the
 * wall clock either follows real time from a set start or reads the system's. The free functions
 * read the current world's clock, so they need a world.
 */
#include "engine/time/clock.h"

#include <algorithm>
#include <ctime>

#include "engine/world.h"

namespace engine {

TimeSpan SystemTimeZone(DateTime utc) {
  const std::time_t seconds = utc.UnixSeconds();
  std::tm local{};
  return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

Clock::Clock(std::optional<DateTime> start, TimeZone zone) : start(start), zone(std::move(zone)) {}

void Clock::BeginFrame(double realSeconds) {
  // After a hitch the game slows down; it does not leap.
  constexpr double kLongestFrame = 0.1;
  // The cap comes before the scale: a frame of 0.5 s at timeScale 2 adds 0.2 s of scaled time, but
  // the full 0.5 s of real time.
  const double scaledSeconds = std::min(realSeconds, kLongestFrame) * timeScale;
  ++frame;
  realTime += realSeconds;
  scaledTime += scaledSeconds;
  realDelta = static_cast<float>(realSeconds);
  delta = static_cast<float>(scaledSeconds);
}

void Clock::Skip(double realSeconds) { realTime += realSeconds; }

DateTime Clock::UtcNow() const {
  if (start) return start->AddSeconds(realTime);
  return DateTime::FromUnix(std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch()));
}

// The zone wants a UTC moment, so the local time stands in for a first guess, which then gives the
// offset to use. If +1 h turns to +2 h at 01:00 UTC, local 01:30 is first taken for 23:30, where
// the offset is +1 h, and so becomes 00:30.
DateTime Clock::ToUtc(DateTime local) const { return local - zone(local - zone(local)); }

Clock& GetClock() { return World::Current().clock; }
float DeltaTime() { return GetClock().delta; }
float RealDeltaTime() { return GetClock().realDelta; }
double ScaledTime() { return GetClock().scaledTime; }
double RealTime() { return GetClock().realTime; }
std::int64_t FrameCount() { return GetClock().frame; }
DateTime UtcNow() { return GetClock().UtcNow(); }
DateTime LocalNow() { return GetClock().ToLocal(UtcNow()); }

}  // namespace engine
