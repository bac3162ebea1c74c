#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"

// The server's deadlines, by the user's id (`key`) and a deadline's id. Every answer is the seconds from now until
// the deadline; a failed call fails the task.
namespace korvel::SyncDate {

using SecondsById = OrderedMap<int, double>;

// These two are collected for a moment and sent together. They give 0 when the answer lacks their id.
Task<double> PushSeconds(std::string key, int id, int seconds);
Task<double> PushDays(std::string key, int id, int day);

// These three give -1 when the answer lacks the seconds.
Task<double> PushWeek(std::string key, int id, int week);
Task<double> PushMonth(std::string key, int id, int month);
Task<double> Get(std::string key, int id);

// These two never fail: they log the error, and give none and an empty map.
Task<std::optional<SecondsById>> TryGets(std::string key);
Task<SecondsById> Gets(std::string key);

Task<> Delete(std::string key);

}  // namespace korvel::SyncDate
