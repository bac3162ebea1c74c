/*
 * Implements dates as a count of microseconds since 0001-01-01, with the calendar work left to
 * std::chrono. Parse consumes its text from the front through small helpers that each take one
 * piece or fail. Sums go through operator+, which keeps the result between year 1 and the end of
 * year 9999; the getters turn the count back into a calendar day.
 */
#include "engine/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kYearOne = chrono::year(1) / 1 / 1;
constexpr TimeSpan kUnixEpoch = chrono::sys_days() - kYearOne;
// The last microsecond of the year 9999, so that a year always fits four digits.
constexpr TimeSpan kLatest = chrono::sys_days(chrono::year(10000) / 1 / 1) - kYearOne - TimeSpan(1);

// Leaves the text alone when it does not match, so that the caller can try another character.
bool Take(std::string_view& text, char expected) {
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(1);
  return true;
}

bool StartsWithDigit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

// Takes exactly this many digits. A failure may have consumed some of them, so callers give up the
// whole parse. There is no lower limit: a month of 00 passes here and is caught by Parse.
bool TakeNumber(std::string_view& text, int digits, int max, int& number) {
  for (number = 0; digits > 0; --digits, text.remove_prefix(1)) {
    if (!StartsWithDigit(text)) return false;
    number = number * 10 + (text[0] - '0');
  }
  return number <= max;
}

std::optional<TimeSpan> TakeHoursAndMinutes(std::string_view& text) {
  int hours = 0;
  int minutes = 0;
  if (!TakeNumber(text, 2, 23, hours) || !Take(text, ':') || !TakeNumber(text, 2, 59, minutes)) return std::nullopt;
  return chrono::hours(hours) + chrono::minutes(minutes);
}

std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
  std::optional<TimeSpan> time = TakeHoursAndMinutes(text);
  int seconds = 0;
  if (!time || !Take(text, ':') || !TakeNumber(text, 2, 59, seconds)) return std::nullopt;
  *time += chrono::seconds(seconds);
  if (Take(text, '.')) {
    // ".25" adds 2 * 100,000 and 5 * 10,000 microseconds. After six digits the unit has become 0,
    // so further ones are consumed without effect.
    for (TimeSpan unit(100'000); StartsWithDigit(text); unit /= 10, text.remove_prefix(1)) {
      *time += unit * (text[0] - '0');
    }
  }
  if (text.empty() || text == "Z") return time;
  const bool ahead = Take(text, '+');
  if (!ahead && !Take(text, '-')) return std::nullopt;
  const auto offset = TakeHoursAndMinutes(text);
  if (!offset || !text.empty()) return std::nullopt;
  // The result may leave the day: 01:00:00+02:00 gives minus one hour, which Parse adds to the
  // date to land on the day before.
  return ahead ? *time - *offset : *time + *offset;
}

}  // namespace

TimeSpan FromSeconds(double seconds) {
  // Clamping lets a NaN through, and rounding one to an integer has no defined result.
  if (std::isnan(seconds)) return TimeSpan(0);
  const double limit = TotalSeconds(kLatest);
  return TimeSpan(std::llround(std::clamp(seconds, -limit, limit) * 1e6));
}

// Checks and clamps nothing; the caller must pass a real date, as Parse makes sure of.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : sinceYearOne(chrono::sys_days(chrono::year(year) / month / day) - kYearOne + chrono::hours(hour) +
                   chrono::minutes(minute) + chrono::seconds(second)) {}

// The epoch is added first. A negative span added to year 1 would be clamped to 0, and every
// moment before 1970 would be lost.
DateTime DateTime::FromUnix(TimeSpan sinceEpoch) { return DateTime() + kUnixEpoch + sinceEpoch; }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  int year = 0;
  int month = 0;
  int day = 0;
  // ok() refuses days such as February 30, as well as a month or day of 0. Year 0 is refused
  // separately, because chrono accepts it.
  if (!TakeNumber(text, 4, 9999, year) || !Take(text, '-') || !TakeNumber(text, 2, 12, month) || !Take(text, '-') ||
      !TakeNumber(text, 2, 31, day) || year == 0 || !(chrono::year(year) / month / day).ok()) {
    return std::nullopt;
  }
  const DateTime date(year, month, day);
  if (text.empty()) return date;
  if (!Take(text, 'T') && !Take(text, ' ')) return std::nullopt;
  const auto time = ParseTimeOfDay(text);
  return time ? std::optional(date + *time) : std::nullopt;
}

TimeSpan DateTime::SinceUnixEpoch() const { return sinceYearOne - kUnixEpoch; }

// Rounds down, so half a second before 1970 is -1 and not 0.
std::int64_t DateTime::UnixSeconds() const { return chrono::floor<chrono::seconds>(SinceUnixEpoch()).count(); }

// The Z is written whatever the reading stands for, so a local time has to be turned into UTC
// first.
std::string DateTime::ToIso() const {
  const chrono::hh_mm_ss time(TimeOfDay());
  const auto fraction = time.subseconds().count();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", Year(), Month(), Day(), time.hours().count(),
                     time.minutes().count(), time.seconds().count(), fraction ? fmt::format(".{:06}", fraction) : "");
}

chrono::sys_days DateTime::CalendarDay() const { return kYearOne + chrono::floor<chrono::days>(sinceYearOne); }

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(CalendarDay()).year()); }

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(CalendarDay()).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(CalendarDay()).day()));
}

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(CalendarDay()).c_encoding()); }

int DateTime::DayOfYear() const {
  // January 1 is day 1.
  return static_cast<int>((CalendarDay() - DateTime(Year(), 1, 1).CalendarDay()).count()) + 1;
}

DateTime DateTime::Date() const { return DateTime() + chrono::floor<chrono::days>(sinceYearOne); }

DateTime DateTime::AddMonths(int months) const {
  chrono::year_month_day date = chrono::year_month_day(CalendarDay()) + chrono::months(months);
  // Adding months keeps the day's number, so January 31 plus one month is at first February 31,
  // and then February 28 or 29.
  if (!date.ok()) date = date.year() / date.month() / chrono::last;
  return DateTime() + (chrono::sys_days(date) - kYearOne) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum;
  // The span is clamped before the addition, so that the sum cannot overflow, and the sum again to
  // stay in range. A day taken off 0001-01-01 therefore changes nothing.
  sum.sinceYearOne = std::clamp(sinceYearOne + std::clamp(span, -kLatest, kLatest), TimeSpan(0), kLatest);
  return sum;
}

}  // namespace engine
