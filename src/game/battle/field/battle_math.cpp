#include "game/battle/field/battle_math.h"

namespace brontel::Utils {
namespace {

const WorldLocal<RandomSource> decorChance{RandomSource(1)};

}  // namespace

float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

int GetRandomIndex(std::span<float> weights) {
  for (float& weight : weights) weight = std::max(weight, 0.0f);
  const float drawn = Chance().Float(0, std::accumulate(weights.begin(), weights.end(), 0.0f));
  float sum = 0;
  for (int i = 0; i < std::ssize(weights); ++i) {
    sum += weights[i];
    if (sum >= drawn) return i;
  }
  return static_cast<int>(weights.size()) - 1;
}

RandomSource& DecorChance() { return *decorChance; }

}  // namespace brontel::Utils
