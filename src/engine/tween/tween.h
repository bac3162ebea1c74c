#pragma once

#include <functional>
#include <memory>

#include "engine/async/waits.h"
#include "engine/base/curve.h"
#include "engine/data/fields.h"
#include "engine/tween/ease.h"

namespace engine {

struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
ENUM_NAMES(LoopType, Restart, Yoyo, Incremental)

inline constexpr int kLoopForever = -1;

// A handle to a running animation; the functions in tweens.h make one. It first writes in the next step of the
// tweens, eases OutQuad, follows scaled time and ends when it completes. A dead or empty handle ignores everything.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  // `begin` runs once when the delay ends; `apply` gets the eased progress, 0 to 1. The tween dies with `target`,
  // which may be null.
  Tween(const Object* target, float seconds, Callback begin, std::function<void(float)> apply);
  // An empty sequence: it eases linearly, and plays the tweens that are put into it.
  static Tween Sequence(const Object* target);

  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween InRealTime(bool real = true) const;
  // It also dies with this object: the one that its callbacks use.
  Tween OwnedBy(const Object* owner) const;
  Tween OnStart(Callback callback) const;
  Tween OnComplete(Callback callback) const;

  // For sequences. Give an inner tween its delay and loops before adding it.
  Tween Append(const Tween& inner) const;
  // Starts together with what was appended last.
  Tween Join(const Tween& inner) const;
  Tween Insert(float atSeconds, const Tween& inner) const;
  Tween AppendCallback(Callback callback) const;

  // Not killed, and not ended by completing.
  bool IsActive() const;
  bool IsPlaying() const;
  // Stops it where it is, without OnComplete.
  void Kill() const;
  // Jumps to the end, with OnComplete.
  void Complete() const;
  void Pause() const;
  void Play() const;
  // From the start value that it read the first time.
  void Restart() const;

  // Waits until it has completed or was killed.
  Wait operator co_await() const;

 private:
  template <class Change>
  Tween With(Change change) const;

  std::shared_ptr<TweenState> state;
};

}  // namespace engine
