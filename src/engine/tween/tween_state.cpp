/*
 * Turns a time since creation into a shown value and the callbacks due by then. Seek takes off the
 * delay and finds the loop and the progress within it; Show eases that progress, gives it to apply
 * and seeks the inner tweens to the eased time.
 */
#include "engine/tween/tween_state.h"

#include <ranges>

namespace engine {
namespace {

// Rounding must not cost a tween of a whole number of frames one frame more.
constexpr float kSlack = 1e-5f;

// By value: a callback may replace itself.
void Notify(Tween::Callback callback) {
  if (callback) callback();
}

}  // namespace

float TweenState::Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

void TweenState::Seek(float time) {
  if (time + kSlack < delay || IsDead()) return;
  // Marked before the callbacks run, so that a Seek from inside them does not start it twice.
  if (!std::exchange(started, true)) {
    Notify(begin);
    Notify(onStart);
  }
  const float played = std::max(time - delay, 0.0f);
  const bool done = duration <= 0 || (loops != kLoopForever && time + kSlack >= Length());
  // With a duration of 2, 5 seconds played is loop 2 at 0.5. At the end of three loops it stays at
  // loop 2, with progress 1, instead of opening a fourth.
  const int loop = done ? std::max(loops, 1) - 1 : static_cast<int>(played / duration);
  if (loop > currentLoop) {
    Show(currentLoop, 1);
    if (loopType != LoopType::Yoyo) RewindInners();
  }
  currentLoop = loop;
  Show(loop, done ? 1 : played / duration - static_cast<float>(loop));

  // A nested tween is completed but not killed, since its sequence may rewind and replay it.
  if (std::exchange(completed, done) || !done || IsDead()) return;
  killed = !nested;
  Notify(onComplete);
}

void TweenState::Show(int loop, float progress) {
  if (IsDead()) return;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
  const float eased = curve ? curve->Evaluate(progress) : Eased(ease, progress);
  if (apply) apply(loopType == LoopType::Incremental ? eased + static_cast<float>(loop) : eased);
  ShowInners(eased * duration);
}

void TweenState::ShowInners(float time) {
  const float before = std::exchange(shownTime, time);
  if (time < before) {
    for (const auto& [start, inner] : inners | std::views::reverse) {
      // Held at the inner delay, because Seek ignores earlier times and would leave a later value
      // showing.
      if (inner->started && time < start + inner->Length()) inner->Seek(std::max(time - start, inner->delay));
    }
    return;
  }
  for (std::size_t i = 0; i < inners.size() && !IsDead(); ++i) {
    const auto [start, inner] = inners[i];
    if (!inner->completed) inner->Seek(time - start);
  }
}

void TweenState::Rewind() {
  RewindInners();
  if (started && apply && !IsDead()) apply(0);
  currentLoop = 0;
  elapsed = 0;
  completed = false;
}

void TweenState::RewindInners() {
  // Latest first, so that where several wrote one value the earliest has the last word.
  for (const Inner& inner : inners | std::views::reverse) inner.tween->Rewind();
  shownTime = 0;
}

}  // namespace engine
