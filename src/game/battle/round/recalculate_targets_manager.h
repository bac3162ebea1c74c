#pragma once

#include <array>
#include <deque>

#include "core/singleton_component.h"

namespace brontel {

// Spreads requests that a whole side choose its targets again over the frames: one for each side in a frame, and none
// in the opening of a round.
class RecalculateTargetsManager : public SingletonComponent<RecalculateTargetsManager> {
 public:
  void Init(int sideId, bool ignoreTNT) { sequences.at(sideId).push_back(ignoreTNT); }
  void Reset();
  void OnFrame() override;

 private:
  float interval = 0.5f;
  float timer = 0;
  std::array<std::deque<bool>, 2> sequences;

  FIELDS(RecalculateTargetsManager, (SingletonComponent), interval)
};

}  // namespace brontel
