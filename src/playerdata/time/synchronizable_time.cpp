/*
 * Keeps deadlines on the device's clock, or asks the server through SyncDate when
 * GlobalConfig::SyncDate is on. The answer for a single deadline passes through TakeAnswer, which
 * stores it in the object's State and in cachedTimes, shared by all objects with that id.
 * CacheTimes should finish before the first GetTime, since Fetch takes an id missing from the
 * cache for one that the server lacks. Running tasks hold the State itself, not the object.
 */
#include "playerdata/time/synchronizable_time.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/catalogues/refresh_config.h"
#include "content/config/global_config.h"
#include "core/math_ext.h"
#include "playerdata/time/sync_date.h"

namespace korvel {
namespace {

constexpr double kFreshSeconds = 5;
constexpr double kDaysPerWeek = 7;

WorldLocal<std::map<int, CachedTime>> cachedTimes;
// While it is set, an id that the cache lacks may still have a deadline on the server.
WorldLocal<bool> bulkReadFailed;
// The user whose server takes the device's deadlines.
WorldLocal<std::string> adoptingUser;

DateTime Today() { return LocalNow().Date(); }

}  // namespace

// Adding in UTC makes the seconds real ones: if the clocks go from 2:00 to 3:00, an hour after
// 1:30 is 3:30. If they go back from 2:00 to 1:00, 20 minutes after 1:50 would read 1:10, so 2:10
// is returned.
DateTime LocalTimeIn(double seconds) {
  const DateTime exact = GetClock().ToLocal(UtcNow().AddSeconds(seconds));
  // In the hour that is repeated when the clocks go back, a time to come could read as past.
  return seconds > 0 && exact <= LocalNow() ? LocalNow().AddSeconds(seconds) : exact;
}

void CachedTime::SetTime(DateTime value) {
  time = value;
  lastCached = UtcNow();
}

// The value is written even when the result is false. An answer stored at 12:00:00 is stale from
// 12:00:05 on.
bool CachedTime::TryGet(DateTime& value) const {
  value = time;
  return lastCached.AddSeconds(kFreshSeconds) > UtcNow();
}

SynchronizableTime::SynchronizableTime(int id) { *state = {id, LocalNow()}; }

SynchronizableTime::SynchronizableTime(const SynchronizableTime& other) { *state = *other.state; }

// An answer that is still on its way belongs to the deadline that was replaced.
SynchronizableTime& SynchronizableTime::operator=(const SynchronizableTime& other) {
  // Self-assignment must keep the State, or an answer on its way would be lost to this object.
  if (this != &other) state = std::make_shared<State>(*other.state);
  return *this;
}

double SynchronizableTime::DiffSeconds() const {
  return TotalSeconds(GetClock().ToUtc(LocalTime()) - GetClock().ToUtc(LocalNow()));
}

Task<DateTime> SynchronizableTime::GetTime(std::string key) {
  return GlobalConfig::SyncDate() ? Fetch(state, std::move(key)) : CompletedTask(LocalTime());
}

Task<DateTime> SynchronizableTime::Fetch(std::shared_ptr<State> state, std::string key) {
  const bool unknown = !cachedTimes->contains(state->id) && !*bulkReadFailed;
  // An empty key is ruled out so that it can't match an adoptingUser that was not set.
  if (unknown && !key.empty() && key == *adoptingUser && state->localTime > LocalNow()) {
    const double secondsLeft = TotalSeconds(GetClock().ToUtc(state->localTime) - UtcNow());
    // Rounding up keeps a last fraction: 90.2 seconds left are pushed as 91.
    co_await TakeAnswer(state, SyncDate::PushSeconds(key, state->id, MathExt::Saturate<int>(std::ceil(secondsLeft))));
    co_return state->localTime;
  }
  // Today's midnight has passed, so the deadline is due. The entry is fresh, so the check below
  // returns it without a call; after five seconds it is stale and the server is asked.
  if (unknown) GetOrCreateCachedTime(state->id).SetTime(Today());
  DateTime cached;
  if (cachedTimes->contains(state->id) && cachedTimes->at(state->id).TryGet(cached)) {
    state->localTime = cached;
  } else {
    co_await TakeAnswer(state, SyncDate::Get(key, state->id));
  }
  co_return state->localTime;
}

// If the awaited task fails, neither the State nor the cache changes. An answer of -1 becomes a
// time one second ago, which reads as passed.
Task<> SynchronizableTime::TakeAnswer(std::shared_ptr<State> state, Task<double> secondsLeft) {
  state->localTime = LocalTimeIn(co_await secondsLeft);
  GetOrCreateCachedTime(state->id).SetTime(state->localTime);
}

Task<> SynchronizableTime::UpdateTimeBySecond(std::string key, int seconds) {
  if (GlobalConfig::SyncDate()) return TakeAnswer(state, SyncDate::PushSeconds(std::move(key), Id(), seconds));
  SetLocalTime(LocalTimeIn(seconds));
  return CompletedTask();
}

// On the device's clock, day 1 set at 15:00 ends at the coming midnight, and day 0 is already
// past.
Task<> SynchronizableTime::UpdateTimeByDay(std::string key, int day) {
  if (GlobalConfig::SyncDate()) return TakeAnswer(state, SyncDate::PushDays(std::move(key), Id(), day));
  SetLocalTime(Today().AddDays(day));
  return CompletedTask();
}

Task<> SynchronizableTime::UpdateTimeByWeek(std::string key, int week) {
  if (GlobalConfig::SyncDate()) return TakeAnswer(state, SyncDate::PushWeek(std::move(key), Id(), week));
  SetLocalTime(Today().AddDays(kDaysPerWeek * week));
  return CompletedTask();
}

Task<> SynchronizableTime::UpdateTimeByMonth(std::string key, int month) {
  if (GlobalConfig::SyncDate()) return TakeAnswer(state, SyncDate::PushMonth(std::move(key), Id(), month));
  SetLocalTime(Today().AddMonths(month));
  return CompletedTask();
}

Task<> SynchronizableTime::UpdateTime(std::string key, const PeriodConfig& period) {
  switch (period.type) {
    case PeriodType::Second:
      return UpdateTimeBySecond(std::move(key), period.duration);
    case PeriodType::Day:
      return UpdateTimeByDay(std::move(key), period.duration);
    case PeriodType::Week:
      return UpdateTimeByWeek(std::move(key), period.duration);
    case PeriodType::Month:
      return UpdateTimeByMonth(std::move(key), period.duration);
  }
  // A type outside the four cases leaves the deadline as it is.
  return CompletedTask();
}

Task<> SynchronizableTime::AddTimeBySecond(std::string key, int seconds) {
  // With 90.7 seconds left, adding 60 gives 150; with a deadline 40 seconds past, it gives 60.
  const double total = seconds + std::trunc(std::max(DiffSeconds(), 0.0));
  return UpdateTimeBySecond(std::move(key), MathExt::Saturate<int>(total));
}

void SynchronizableTime::SetLocalTime(DateTime dateTime) {
  if (!GlobalConfig::SyncDate()) state->localTime = dateTime;
}

Task<> SynchronizableTime::CacheTimes(std::string key) {
  if (!GlobalConfig::SyncDate()) co_return;
  const std::optional<SyncDate::SecondsById> answer = co_await SyncDate::TryGets(key);
  *bulkReadFailed = !answer;
  // Earlier entries stay after a failed read, and an id without one is then asked for by Fetch.
  if (!answer) co_return;
  for (const auto& [id, seconds] : *answer) GetOrCreateCachedTime(id).SetTime(LocalTimeIn(seconds));
}

// A new entry holds the present time and counts as fresh, so callers set the real time at once.
CachedTime& SynchronizableTime::GetOrCreateCachedTime(int id) { return (*cachedTimes)[id]; }

void SynchronizableTime::AdoptDeviceDeadlines(std::string key) { *adoptingUser = std::move(key); }

}  // namespace korvel

void engine::Codec<korvel::SynchronizableTime>::Read(const DataTree& tree, korvel::SynchronizableTime& time,
                                                     const ReadContext&) {
  ReadInto(tree, *time.state);
}

engine::DataTree engine::Codec<korvel::SynchronizableTime>::Write(const korvel::SynchronizableTime& time) {
  return ToTree(*time.state);
}
