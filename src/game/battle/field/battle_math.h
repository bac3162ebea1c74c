#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "core/prelude.h"

namespace brontel::Utils {

using Cell = std::pair<int, int>;

inline float SquareDistance2(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }
inline float Distance2(Vec2 a, Vec2 b) { return glm::distance(a, b); }

inline Cell Quantize(Vec2 position, float inverseCellSize) {
  const Vec2 cell = glm::floor(position * inverseCellSize);
  return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

// In degrees, anticlockwise from the x axis.
float AngleOf(Vec2 direction);

// Draws a place in the list by weight, after turning negative weights into 0; -1 for an empty list.
int GetRandomIndex(std::span<float> weights);

// For what is only seen, so that it cannot change the course of a seeded fight.
RandomSource& DecorChance();

// For all that decides a fight. Each match seeds it afresh from the world's seed and the match's number, so that what
// was drawn before, in the start-up, the lobby or the screens, does not change how the match goes.
RandomSource& MatchChance();
void SeedMatchChance(std::uint64_t matchNumber);

}  // namespace brontel::Utils
