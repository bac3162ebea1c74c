/*
 * Works out days, weeks and months as local clocks show them, and converts timestamps to and from
 * UTC text. Local dates are held in sys_days: Today shifts a time by the zone's offset to get one,
 * and MidnightOf undoes the shift. The methods that step to another day or month combine the two.
 */
#include "backend/base/calendar.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/base/parse_integer.h"

namespace backend {
namespace {

using namespace std::chrono;

constexpr std::string_view kShape = "0000-00-00T00:00:00";
constexpr size_t kMicrosecondDigits = 6;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool FitsShape(char c, char shape) { return shape == '0' ? IsDigit(c) : c == shape; }

// "" or ".25"
std::optional<microseconds> ParseFraction(std::string_view text) {
  if (text.empty()) return microseconds(0);
  std::string digits(text.substr(1));
  if (text[0] != '.' || digits.empty() || !std::ranges::all_of(digits, IsDigit)) return std::nullopt;
  // Pads or cuts to six digits: .25 becomes 250000, and .1234567 becomes 123456.
  digits.resize(kMicrosecondDigits, '0');
  return microseconds(*ParseInteger<int>(digits));
}

}  // namespace

microseconds Calendar::OffsetAt(Timestamp time) const { return timeZone ? timeZone(time) : 0us; }

sys_days Calendar::Today(Timestamp now) const { return floor<days>(now + OffsetAt(now)); }

// The offset that counts is the one at that midnight, as the clocks may have changed by then.
Timestamp Calendar::MidnightOf(sys_days date) const {
  // The inner offset gives a first guess, and the offset at that guess the answer. If +10 h
  // becomes +11 h at 16:00 UTC the day before, the guess is 13:00 UTC, where +10 h still holds, so
  // midnight is 14:00 UTC. If a jump from -3 h to -2 h at 03:00 UTC skips midnight, this gives
  // 02:00, still the day before locally, and the offset there leads to 03:00.
  const Timestamp midnight = date - OffsetAt(date - OffsetAt(date));
  // Where the clocks skip midnight, the day begins at the jump.
  return Today(midnight) < date ? date - OffsetAt(midnight) : midnight;
}

Timestamp Calendar::MidnightAfter(Timestamp now, days days) const { return MidnightOf(Today(now) + days); }

Timestamp Calendar::MidnightAfter(Timestamp now, months months) const {
  const year_month_day date = year_month_day(Today(now)) + months;
  // 31 January plus one month is no date, so the last day of February is taken.
  return MidnightOf(date.ok() ? sys_days(date) : sys_days(date.year() / date.month() / last));
}

Timestamp Calendar::StartOfNextMonth(Timestamp now) const {
  const year_month_day today(Today(now));
  return MidnightOf(today.year() / today.month() / 1 + months(1));
}

int Calendar::WeekNumber(Timestamp now) const {
  constexpr sys_days kSomeMonday = 1970y / January / 5;
  // Rounding down keeps the count even before 1970: Sunday, 4 January 1970 is in week -1.
  return static_cast<int>(floor<weeks>(Today(now) - kSomeMonday).count());
}

int Calendar::MonthNumber(Timestamp now) const {
  const year_month_day today(Today(now));
  // Counts from January of year 0, so March 2024 gives 2024 * 12 + 2 = 24290.
  return static_cast<int>((today.year() / today.month() - 0y / January).count());
}

std::string FormatTimestamp(Timestamp time) {
  // Rounding down keeps the time of day from going negative before 1970.
  const year_month_day date(floor<days>(time));
  const hh_mm_ss clock(time - floor<days>(time));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}Z", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     clock.subseconds().count());
}

std::optional<Timestamp> ParseTimestamp(std::string_view text) {
  // The shape comes first because number() dereferences its result unchecked. The shape ends in a
  // digit, so the Z lies beyond it and the fraction's length below cannot go under zero.
  if (!text.ends_with('Z') || !std::ranges::equal(text.substr(0, kShape.size()), kShape, FitsShape))
    return std::nullopt;
  const auto number = [&](size_t at, size_t length) { return *ParseInteger<int>(text.substr(at, length)); };
  const year_month_day date = year(number(0, 4)) / number(5, 2) / number(8, 2);
  const hours hour(number(11, 2));
  const minutes minute(number(14, 2));
  const seconds second(number(17, 2));
  const auto fraction = ParseFraction(text.substr(kShape.size(), text.size() - kShape.size() - 1));
  // Fitting the shape is not enough: 30 February and 24:00 fit it too.
  if (!date.ok() || date.year() < 1y || hour >= 24h || minute >= 60min || second >= 60s || !fraction)
    return std::nullopt;
  return sys_days(date) + hour + minute + second + *fraction;
}

}  // namespace backend
