/*
 * Keeps the local day's total running time and session count, and turns them into an average.
 * Begin notes the start time and loads the day's figures, zeroing them first if the stored date is
 * another day. End adds this session and writes them back, so Begin must have run before it.
 */
#include "app/analytics/daily_sessions.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/prelude.h"
#include "engine/data/preferences.h"

namespace korvel::tracking {
namespace {

constexpr std::string_view kDate = "trackingDate";
constexpr std::string_view kLastSessionTime = "trackingLastSessionTime";
constexpr std::string_view kPlayInDateCount = "trackingPlayInDateCount";

// Stored dates are the UTC time in ticks of 100 ns since year 1, with the top bit set, as a signed number.
constexpr std::uint64_t kLocalMark = 1ull << 63;
constexpr std::uint64_t kTicksPerMicrosecond = 10;

std::string DateText(DateTime utc) {
  const std::uint64_t ticks = (utc - DateTime()).count() * kTicksPerMicrosecond;
  return std::to_string(static_cast<std::int64_t>(ticks | kLocalMark));
}

bool IsToday(const std::string& dateText) {
  std::int64_t stored = 0;
  // Text without a readable number, such as empty text, counts as another day, so Begin starts
  // from zero.
  if (std::from_chars(dateText.data(), dateText.data() + dateText.size(), stored).ec != std::errc()) return false;
  const DateTime utc = DateTime() + TimeSpan((static_cast<std::uint64_t>(stored) & ~kLocalMark) / kTicksPerMicrosecond);
  return GetClock().ToLocal(utc).Date() == LocalNow().Date();
}

void Store(float totalSeconds, int sessions) {
  Preferences::SetFloat(kLastSessionTime, totalSeconds);
  Preferences::SetInt(kPlayInDateCount, sessions);
  Preferences::Save();
}

}  // namespace

void DailySessions::Begin() {
  initTimePoint = ScaledTime();
  if (!IsToday(Preferences::GetText(kDate))) {
    Preferences::SetText(kDate, DateText(UtcNow()));
    Store(0, 0);
  }
  lastSessionTime = Preferences::GetFloat(kLastSessionTime);
  // A negative stored count becomes 0, so that End divides by at least 1.
  playInDateCount = std::max(0, Preferences::GetInt(kPlayInDateCount));
}

int DailySessions::End() const {
  // With 300 s over 2 sessions loaded and 60 s run now, this stores 360 and 3, and gives 120. The
  // members stay unchanged, so a second call replaces the stored figures and does not add to them.
  const float total = lastSessionTime + static_cast<float>(ScaledTime() - initTimePoint);
  const int sessions = playInDateCount + 1;
  Store(total, sessions);
  return static_cast<int>(std::lrint(total / static_cast<float>(sessions)));
}

}  // namespace korvel::tracking
