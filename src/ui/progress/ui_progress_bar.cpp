/*
 * Fills an image and writes its percentage, at once or through a tween, and drives such a bar from
 * a count. `percent` holds the clamped target as soon as a call is made, not what is on screen.
 * `latestRun` lets a tween step see whether a newer call has replaced it.
 */
#include "ui/progress/ui_progress_bar.h"

#include "core/text/composite_format.h"
#include "engine/tween/tweens.h"

namespace korvel {

void UIProgressBar::SetPercent(float value) {
  // Outdates any running tween, whose next step would otherwise paint over this value.
  ++latestRun;
  percent = Clamp01(value);
  // At 0.3 an inverse bar fills to 0.7 while the text says 30%; at 0 it stays empty.
  Show(inverse && percent > 0 ? 1 - percent : percent, value);
}

void UIProgressBar::SetPercent(float value, float duration, float delay, std::function<void()> onComplete) {
  // Starts from the previous target, even if its tween has not got there yet.
  const float from = std::exchange(percent, Clamp01(value));
  // A longer animation that is still running would have the last word; it runs on only for its callback.
  const int run = ++latestRun;
  tween::Between(this, from, percent, duration,
                 [this, run](float step) {
                   if (run == latestRun) Show(step, step);
                 })
      .SetDelay(delay)
      .OnComplete(std::move(onComplete));
}

void UIProgressBar::SetText(std::string text) {
  if (progressText) progressText->SetText(std::move(text));
}

void UIProgressBar::Show(float fill, float number) {
  constexpr float kWhole = 100;
  image->SetFillAmount(fill);
  SetText(ToText(number * kWhole, "0") + "%");
}

void UIProgress::SetProgress(std::int64_t progress, std::int64_t required, float duration) {
  SetText(fmt::format("{} / {}", progress, required));
  // Uses the animated form even for a duration of 0. At 12 of 10 the bar stops at full, while the
  // count still reads "12 / 10".
  if (progressBar)
    progressBar->SetPercent(required == 0 ? 1 : static_cast<float>(progress) / static_cast<float>(required), duration);
}

void UIProgress::SetText(std::string text) {
  if (progressText) progressText->SetText(std::move(text));
}

}  // namespace korvel
