/*
 * Queues requests per side and hands them to TroopsHolder in order of arrival.
 */
#include "game/battle/round/recalculate_targets_manager.h"

#include "game/battle/round/troops_holder.h"

namespace brontel {
namespace {

constexpr float kOpeningSeconds = 3;

}  // namespace

void RecalculateTargetsManager::Reset() {
  // The negative start is the opening pause: with an interval of 0.5, requests wait 3.5 seconds.
  // OnFrame does not set the timer back, so after that each frame may serve them.
  timer = -kOpeningSeconds;
  sequences = {};
}

void RecalculateTargetsManager::OnFrame() {
  timer += DeltaTime();
  if (timer < interval) return;
  for (const int side : kSides) {
    if (sequences[side].empty()) continue;
    const bool ignoreTNT = sequences[side].front();
    sequences[side].pop_front();
    TroopsHolder::Ins()->RecalculateTargets(side, ignoreTNT);
  }
}

}  // namespace brontel
