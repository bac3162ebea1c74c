#include "game/battle/field/battle_math.h"

namespace brontel::Utils {
namespace {

const WorldLocal<RandomSource> decorChance{RandomSource(1)};

// Until the first match, as the world is seeded.
struct Seeded {
  RandomSource source{World::Current().options.seed};
};

const WorldLocal<Seeded> matchChance;

}  // namespace

float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

int GetRandomIndex(std::span<float> weights) {
  for (float& weight : weights) weight = std::max(weight, 0.0f);
  const float drawn = MatchChance().Float(0, std::accumulate(weights.begin(), weights.end(), 0.0f));
  float sum = 0;
  for (int i = 0; i < std::ssize(weights); ++i) {
    sum += weights[i];
    if (sum >= drawn) return i;
  }
  return static_cast<int>(weights.size()) - 1;
}

RandomSource& DecorChance() { return *decorChance; }

RandomSource& MatchChance() { return matchChance->source; }

void SeedMatchChance(std::uint64_t matchNumber) {
  // Odd multipliers that are not the source's own step, so that no two matches draw the same run shifted.
  matchChance->source =
      RandomSource(World::Current().options.seed * 0xff51afd7ed558ccd + (matchNumber + 1) * 0xc4ceb9fe1a85ec53);
}

}  // namespace brontel::Utils
