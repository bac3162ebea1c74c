#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using TimeSpan = std::chrono::microseconds;

// Saturates at some ten thousand years, so that the result can be added to any date.
TimeSpan FromSeconds(double seconds);
inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

// A reading of a wall clock; whether it is UTC or local is up to whoever holds it. The default is the earliest one,
// 0001-01-01 00:00.
class DateTime {
 public:
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromUnix(TimeSpan sinceEpoch);
  // "2026-01-05", optionally with "T12:00:00", a fraction, and "Z" or an offset (which is taken off).
  static std::optional<DateTime> Parse(std::string_view text);

  TimeSpan SinceUnixEpoch() const;
  std::int64_t UnixSeconds() const;
  // "2026-01-05T12:00:00Z", with the microseconds when there are any.
  std::string ToIso() const;

  int Year() const;
  int Month() const;
  int Day() const;
  // 0 is Sunday.
  int DayOfWeek() const;
  int DayOfYear() const;
  // Midnight at the start of this day.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }

  DateTime AddSeconds(double seconds) const { return *this + FromSeconds(seconds); }
  DateTime AddDays(double days) const { return AddSeconds(days * 24 * 60 * 60); }
  // A day that the new month lacks becomes its last.
  DateTime AddMonths(int months) const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return sinceYearOne - other.sinceYearOne; }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::chrono::sys_days CalendarDay() const;

  TimeSpan sinceYearOne{0};
};

}  // namespace engine
