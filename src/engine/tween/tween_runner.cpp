/*
 * Holds a world's tweens twice: in a list that Advance steps from oldest to newest, and in an
 * index by target that Of reads. Add fills both. Tweens that have died or gone into a sequence
 * stay until the sweep at the end of Advance, so Of filters them out itself.
 */
#include "engine/tween/tween_runner.h"

#include "engine/base/log.h"

namespace engine {
namespace {

bool IsRunnable(const TweenState& tween) { return !tween.nested && !tween.IsDead(); }

}  // namespace

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
  const Object* target = tween->target.Get();
  if (target) byTarget[target].push_back(tween);
  // The pointer serves as a key only: Forget must still find the index entry after the target has
  // ended.
  entries.push_back({std::move(tween), target});
}

void TweenRunner::Advance(float scaledSeconds, float realSeconds) {
  // By index, and not past the present end: callbacks make further tweens.
  for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
    // Refers to the shared state and not to the entry, so it holds when a callback adds a tween
    // and the list moves.
    TweenState& tween = *entries[i].tween;
    if (!IsRunnable(tween) || tween.paused || tween.completed) continue;
    tween.elapsed += tween.realTime ? realSeconds : scaledSeconds;
    if (!Guarded("A tween", [&tween] { tween.Seek(static_cast<float>(tween.elapsed)); })) tween.killed = true;
  }
  std::erase_if(entries, [this](const Entry& entry) {
    if (IsRunnable(*entry.tween)) return false;
    Forget(entry);
    return true;
  });
}

void TweenRunner::Forget(const Entry& entry) {
  const auto listed = byTarget.find(entry.target);
  if (listed == byTarget.end()) return;
  std::erase(listed->second, entry.tween);
  if (listed->second.empty()) byTarget.erase(listed);
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Of(const Object* target) const {
  const auto listed = byTarget.find(target);
  if (listed == byTarget.end()) return {};
  // A copy, so that callers may run callbacks that add tweens to this target while they walk it.
  auto tweens = listed->second;
  std::erase_if(tweens, [](const auto& tween) { return !IsRunnable(*tween); });
  return tweens;
}

void TweenRunner::Clear() {
  byTarget.clear();
  entries.clear();
}

}  // namespace engine
