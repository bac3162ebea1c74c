#include "core/text/duration_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace korvel {
namespace {

// Thirty thousand years: longer than any countdown, and safe to count in milliseconds.
constexpr double kLongestSeconds = 1e12;

std::string Component(std::chrono::milliseconds duration, char letter, size_t width) {
  using namespace std::chrono;
  const auto padded = [width](int64_t count) { return fmt::format("{:0{}}", count, width); };
  const hh_mm_ss timeOfDay(duration % days(1));
  switch (letter) {
    case 'd':
      return padded(duration / days(1));
    case 'h':
      return padded(timeOfDay.hours().count());
    case 'm':
      return padded(timeOfDay.minutes().count());
    case 's':
      return padded(timeOfDay.seconds().count());
    case 'f':
      return fmt::format("{:03}", timeOfDay.subseconds().count()).append(width, '0').substr(0, width);
    default:
      return std::string(width, letter);
  }
}

// The whole seconds are cut before the fraction is scaled, so that no product rounds up into the next second.
std::chrono::milliseconds Truncated(double seconds) {
  if (!(seconds > 0)) return {};
  const double clamped = std::min(seconds, kLongestSeconds);
  const double whole = std::floor(clamped);
  const auto thousandths = std::min<int64_t>(static_cast<int64_t>((clamped - whole) * 1000), 999);
  return std::chrono::seconds(static_cast<int64_t>(whole)) + std::chrono::milliseconds(thousandths);
}

}  // namespace

std::string FormatDuration(double seconds, std::string_view pattern) {
  const std::chrono::milliseconds duration = Truncated(seconds);
  std::string text;
  while (!pattern.empty()) {
    const bool escaped = pattern.front() == '\\';
    const size_t length = std::min(escaped ? 2 : pattern.find_first_not_of(pattern.front()), pattern.size());
    text += escaped ? std::string(pattern.substr(1, 1)) : Component(duration, pattern.front(), length);
    pattern.remove_prefix(length);
  }
  return text;
}

}  // namespace korvel
