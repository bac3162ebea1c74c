#pragma once

#include <array>

#include "core/singleton_component.h"

namespace brontel {

// The heights of the arcs over their flight, sampled once.
class TrajectoryManager : public SingletonComponent<TrajectoryManager> {
 public:
  enum class Arc { Arrow, BombShell };

  void OnAttached() override;
  // The nearest sample to a progress from 0 to 1.
  float HeightAt(Arc arc, float progress) const;

 private:
  static constexpr std::size_t kSamples = 1000;

  Curve arrowTrajectory;
  Curve bombShellTrajectory;
  std::array<std::array<float, kSamples>, 2> arcSamples{};

  FIELDS(TrajectoryManager, (SingletonComponent), arrowTrajectory, bombShellTrajectory)
};

}  // namespace brontel
