/*
 * Scales each side's remaining health by its convert rate and announces the user's share of the
 * total. SetConvertRate must run before UpdateHealth, since the rates start at zero.
 */
#include "game/battle/round/round_state_manager.h"

#include "game/battle/round/troops_holder.h"

namespace brontel {
namespace {

constexpr float kLeastShare = 0.001f;
constexpr float kLeastAdvantage = 0.2f;

float CalculateAdvantage(float blueShare, float redShare) {
  // With both shares at 0 the floors give 0.001 / 0.002 = 0.5, not a division by zero.
  const float blue = std::max(blueShare, kLeastShare);
  const float red = std::max(redShare, kLeastShare);
  return std::clamp(blue / (blue + red), kLeastAdvantage, 1 - kLeastAdvantage);
}

}  // namespace

void RoundStateManager::SetConvertRate() {
  for (const int side : kSides) convertRates[side] = TroopsHolder::Ins()->GetHealthConvertRate(side);
}

void RoundStateManager::UpdateHealth(float blueHealth, float redHealth) {
  UpdateAdvantage(CalculateAdvantage(blueHealth * convertRates[kUserSide], redHealth * convertRates[kOpponentSide]));
}

}  // namespace brontel
