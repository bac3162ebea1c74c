/*
 * Counts seconds down on each tick and writes them to a label, either rounded to whole seconds or
 * through a pattern chosen by the time left.
 */
#include "ui/countdown/ui_count_down_time.h"

#include <cmath>

#include "core/helper.h"
#include "core/text/duration_format.h"
#include "engine/text/localization.h"

namespace korvel {
namespace {

// A pattern may be a term, so that each language writes its own units: "3d 2h", "3 T 2 Std.".
std::string PatternOf(const std::string& pattern) {
  return engine::Localization::HasTerm(pattern) ? engine::Localization::Translate(pattern) : pattern;
}

}  // namespace

void UICountDownTime::StartWithDuration(float duration) {
  if (duration <= 0) return;
  counting = true;
  seconds = duration;
  ShowTime();
  Ticker().Restart();
}

std::string UICountDownTime::ToTimeFormat(float timeLeft) const {
  return Helper::ToHourFormat(std::nearbyint(timeLeft));
}

void UICountDownTime::OnTick() {
  if (seconds > 0) {
    // Stops at zero: with 0.4 s left and a tick of 1 s this shows 0, and the next tick takes the
    // branch below.
    seconds = std::max(0.0f, seconds - Ticker().TimeEslaped());
    ShowTime();
  } else if (std::exchange(counting, false)) {
    // `counting` is already cleared here, so the end is raised once per start, and a handler may
    // call StartWithDuration again without its flag being lost.
    ShowTime();
    OnEndCountdown();
  }
}

void UICountDownTime::ShowTime() const {
  if (timeText) timeText->SetText(Text());
}

std::string UICountDownTimeV2::Text() const {
  constexpr float kMinute = 60;
  constexpr float kHour = 60 * kMinute;
  constexpr float kDay = 24 * kHour;
  const float left = Seconds();
  if (left >= kHour) return FormatDuration(left, PatternOf(left >= kDay ? daysFormat : hoursFormat));
  // Exactly 60 s still takes `secondsFormat`, whereas exactly one hour or one day already takes
  // the larger pattern.
  return FormatDuration(left, PatternOf(left > kMinute ? minutesFormat : secondsFormat));
}

}  // namespace korvel
