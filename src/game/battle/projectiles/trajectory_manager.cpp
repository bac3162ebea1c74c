/*
 * Evaluates both curves once on attaching, which makes HeightAt a plain table lookup.
 */
#include "game/battle/projectiles/trajectory_manager.h"

namespace brontel {

void TrajectoryManager::OnAttached() {
  for (std::size_t i = 0; i < kSamples; ++i) {
    // Dividing by one less than the count puts the last sample exactly at 1.
    const float progress = static_cast<float>(i) / (kSamples - 1);
    arcSamples[static_cast<std::size_t>(Arc::Arrow)][i] = arrowTrajectory.Evaluate(progress);
    arcSamples[static_cast<std::size_t>(Arc::BombShell)][i] = bombShellTrajectory.Evaluate(progress);
  }
}

float TrajectoryManager::HeightAt(Arc arc, float progress) const {
  // A progress of 0.25 gives 249.75 and so sample 250; an index past 999 makes at() throw.
  return arcSamples[static_cast<std::size_t>(arc)].at(
      static_cast<std::size_t>(std::nearbyint(progress * (kSamples - 1))));
}

}  // namespace brontel
