#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/tween_state.h"

namespace engine {

// Steps a world's tweens in the order of their making, so that the later of two that write one value wins.
class TweenRunner {
 public:
  void Add(std::shared_ptr<TweenState> tween);
  void Advance(float scaledSeconds, float realSeconds);
  // Those that are alive and in no sequence, oldest first.
  std::vector<std::shared_ptr<TweenState>> Of(const Object* target) const;
  void Clear();

 private:
  struct Entry {
    std::shared_ptr<TweenState> tween;
    const Object* target;
  };

  void Forget(const Entry& entry);

  std::vector<Entry> entries;
  std::unordered_map<const Object*, std::vector<std::shared_ptr<TweenState>>> byTarget;
};

}  // namespace engine
