/*
 * Implements the handle through which animations are set up and controlled. The constructor
 * registers a shared TweenState with the current world's tweens, and the setters and controls
 * change that state through With, which skips dead and empty handles and returns the handle for
 * chaining. Sequences hold the states of their inner tweens, sorted by start time.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_runner.h"
#include "engine/world.h"

namespace engine {

Tween::Tween(const Object* target, float seconds, Callback begin, std::function<void(float)> apply)
    : state(std::make_shared<TweenState>()) {
  state->target = LifetimeOf(target);
  // Written so that a NaN also becomes 0.
  state->duration = seconds > 0 ? seconds : 0;
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  World::Current().GetTweens().Add(state);
}

Tween Tween::Sequence(const Object* target) { return Tween(target, 0, nullptr, nullptr).SetEase(Ease::Linear); }

template <class Change>
Tween Tween::With(Change change) const {
  Tween held = *this;  // The change may run a callback that replaces this handle.
  if (IsActive()) change(*held.state);
  return held;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
  return With([&](TweenState& tween) {
    // A curve without keys is ignored, and the ease set before stays.
    if (!curve.keys.empty()) tween.curve = std::move(curve);
  });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](TweenState& tween) {
    tween.loops = count < 0 ? kLoopForever : count;
    tween.loopType = type;
  });
}

Tween Tween::InRealTime(bool real) const {
  return With([&](TweenState& tween) { tween.realTime = real; });
}

Tween Tween::OwnedBy(const Object* owner) const {
  // A single owner is kept beside the target, so a second call replaces the first.
  return With([&](TweenState& tween) { tween.owner = LifetimeOf(owner); });
}

Tween Tween::OnStart(Callback callback) const {
  return With([&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
  return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& inner) const {
  // The old end becomes the start that Join will use. Appending 1 s and then 2 s and joining 5 s
  // starts the last two at 1 and makes the sequence 6 s long.
  return With([&](TweenState& tween) { Insert(tween.lastAppendedAt = tween.duration, inner); });
}

Tween Tween::Join(const Tween& inner) const {
  return With([&](TweenState& tween) { Insert(tween.lastAppendedAt, inner); });
}

Tween Tween::Insert(float atSeconds, const Tween& inner) const {
  return With([&](TweenState& tween) {
    if (!inner.IsActive()) return;
    inner.state->nested = true;
    // Keeps the list sorted by start; tweens with the same start stay in the order in which they
    // were added.
    const auto position = std::ranges::upper_bound(tween.inners, atSeconds, {}, &TweenState::Inner::start);
    tween.inners.insert(position, {atSeconds, inner.state});
    // The inner length is read only now, so changing that tween later does not move the end of the
    // sequence.
    tween.duration = std::max(tween.duration, atSeconds + inner.state->Length());
  });
}

Tween Tween::AppendCallback(Callback callback) const {
  // An empty sequence has a duration of 0, so the callback holds up nothing that is appended after
  // it.
  return Append(Sequence(nullptr).OnComplete(std::move(callback)));
}

bool Tween::IsActive() const { return state && !state->IsDead(); }

// A paused tween is still active, but it does not count as playing.
bool Tween::IsPlaying() const { return IsActive() && !state->paused && !state->completed; }

void Tween::Kill() const {
  With([](TweenState& tween) { tween.killed = true; });
}

void Tween::Complete() const {
  With([](TweenState& tween) { tween.Seek(tween.Length()); });
}

void Tween::Pause() const {
  With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
  With([](TweenState& tween) { tween.paused = false; });
}

void Tween::Restart() const {
  // Play acts on the handle that With returns, so a paused tween runs again from the start.
  With([](TweenState& tween) { tween.Rewind(); }).Play();
}

Wait Tween::operator co_await() const {
  // The copy keeps the state alive while waiting, even when the awaited handle was a temporary.
  // For an empty handle the condition holds at once, and its null state is never read.
  return Until([tween = *this] { return !tween.IsActive() || tween.state->completed; });
}

}  // namespace engine
