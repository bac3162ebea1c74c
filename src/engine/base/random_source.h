#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "engine/base/geometry.h"

namespace engine {

// Seeded chance: the same seed gives the same draws on every machine. Not for secrets or user ids.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

  // In [min, max); `min` when the range is empty.
  int Int(int min, int max);
  // Between the two ends, both included, whichever is the greater.
  float Float(float min, float max);
  // In [0, 1].
  float Value();
  Vec2 InsideUnitCircle();

  // Decides the next draws, each as a fraction of its range: 0 gives the lowest result and 1 the highest.
  void Script(std::initializer_list<double> fractions);

 private:
  double NextFraction();

  std::uint64_t state;
  std::deque<double> scripted;
};

// The current world's source. What is only seen or heard keeps a source of its own, so that it cannot change the game.
RandomSource& Chance();

}  // namespace engine
