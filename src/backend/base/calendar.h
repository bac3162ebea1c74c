#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "backend/settings.h"

namespace backend {

// Days, weeks and months in the back end's time zone.
class Calendar {
 public:
  explicit Calendar(TimeZone timeZone) : timeZone(std::move(timeZone)) {}

  // The midnight that lies so long after today's. A day that the month lacks becomes its last.
  Timestamp MidnightAfter(Timestamp now, std::chrono::days days) const;
  Timestamp MidnightAfter(Timestamp now, std::chrono::months months) const;
  Timestamp StartOfNextMonth(Timestamp now) const;

  // Consecutive periods have consecutive numbers. Weeks begin on Monday; month 0 is January of year 0.
  int WeekNumber(Timestamp now) const;
  int MonthNumber(Timestamp now) const;

 private:
  std::chrono::sys_days Today(Timestamp now) const;
  Timestamp MidnightOf(std::chrono::sys_days date) const;
  std::chrono::microseconds OffsetAt(Timestamp time) const;

  TimeZone timeZone;
};

// RFC 3339 in UTC, years 1 to 9999: "2026-01-05T12:00:00.250000Z". Digits below a microsecond are dropped.
std::string FormatTimestamp(Timestamp time);
std::optional<Timestamp> ParseTimestamp(std::string_view text);

inline double SecondsBetween(Timestamp from, Timestamp to) { return std::chrono::duration<double>(to - from).count(); }

}  // namespace backend
