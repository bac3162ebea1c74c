#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

struct TweenState {
  struct Inner {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  bool IsDead() const { return killed || target.Ended() || owner.Ended(); }
  // With the delay and all loops; one that loops for ever counts a single loop.
  float Length() const;
  // Shows the moment `time` after its creation, and runs the callbacks passed on the way there.
  void Seek(float time);
  // Puts back what it has changed, ready to play again.
  void Rewind();

  Lifetime target;
  Lifetime owner;
  Tween::Callback begin;
  std::function<void(float)> apply;
  Tween::Callback onStart;
  Tween::Callback onComplete;
  std::vector<Inner> inners;
  std::optional<Curve> curve;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  float duration = 0;
  float delay = 0;
  float lastAppendedAt = 0;
  double elapsed = 0;
  bool realTime = false;
  bool nested = false;
  bool paused = false;
  bool completed = false;
  bool killed = false;

 private:
  void Show(int loop, float progress);
  void ShowInners(float time);
  void RewindInners();

  int currentLoop = 0;
  float shownTime = 0;
  bool started = false;
};

}  // namespace engine
