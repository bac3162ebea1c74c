#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"

namespace korvel {

struct PeriodConfig;

// A deadline as the server answered it, in local time.
class CachedTime {
 public:
  void SetTime(DateTime value);
  // True while the answer is fresh.
  bool TryGet(DateTime& value) const;

 private:
  DateTime time = LocalNow();
  DateTime lastCached = UtcNow();
};

// A deadline, held by value in its record. With GlobalConfig::SyncDate off it follows the device's clock and every
// task finishes inside the call; with it on, the server holds it under (key, id), and `key` is the user's id.
// The tasks finish safely even if this object is destroyed or assigned to meanwhile.
class SynchronizableTime {
 public:
  SynchronizableTime() = default;
  // Due at once.
  explicit SynchronizableTime(int id);
  SynchronizableTime(const SynchronizableTime& other);
  SynchronizableTime& operator=(const SynchronizableTime& other);

  int Id() const { return state->id; }
  // As last known on this device.
  DateTime LocalTime() const { return state->localTime; }
  // Seconds from now; negative once it has passed.
  double DiffSeconds() const;

  Task<DateTime> GetTime(std::string key);

  Task<> UpdateTimeBySecond(std::string key, int seconds);
  // These three count from today's midnight.
  Task<> UpdateTimeByDay(std::string key, int day);
  Task<> UpdateTimeByWeek(std::string key, int week);
  Task<> UpdateTimeByMonth(std::string key, int month);
  Task<> UpdateTime(std::string key, const PeriodConfig& period);
  // Extends a running deadline, or starts one from now.
  Task<> AddTimeBySecond(std::string key, int seconds);
  // Ignored while the server holds the deadlines.
  void SetLocalTime(DateTime dateTime);

  // Reads all of the user's deadlines in one call. Never fails.
  static Task<> CacheTimes(std::string key);
  // For a user whose server has only now met this device's save, as when a game that was played offline is pointed at
  // a server: a deadline that the server lacks is the device's own, and is pushed there, rather than due at once.
  static void AdoptDeviceDeadlines(std::string key);
  static CachedTime& GetOrCreateCachedTime(int id);

 private:
  friend struct engine::Codec<SynchronizableTime>;

  struct State {
    int id = 0;
    DateTime localTime;

    FIELDS(State, (), id, localTime)
  };

  static Task<DateTime> Fetch(std::shared_ptr<State> state, std::string key);
  static Task<> TakeAnswer(std::shared_ptr<State> state, Task<double> secondsLeft);

  std::shared_ptr<State> state = std::make_shared<State>();
};

// The local time after so many seconds, even if the clocks change meanwhile.
DateTime LocalTimeIn(double seconds);

}  // namespace korvel

template <>
struct engine::Codec<korvel::SynchronizableTime> {
  static void Read(const DataTree& tree, korvel::SynchronizableTime& time, const ReadContext&);
  static DataTree Write(const korvel::SynchronizableTime& time);
};
