/*
 * Sends a burst of icons across the screen, keeping the icons it creates and using them again for
 * later bursts.
 */
#include "game/screens/match/results/ui_collecting_units.h"

#include "engine/draw/screen.h"
#include "engine/tween/tweens.h"

namespace brontel {

void UICollectingUnits::ShowCollectingUnitAnimation(int amount) {
  // The sign is dropped after clamping: with a limit of 10, both -12 and 12 give ten icons. The
  // limit must not be negative, as std::clamp needs ordered bounds.
  const int count = std::abs(std::clamp(amount, -numOfUnits, numOfUnits));
  while (std::ssize(units) < count) units.emplace_back(unitTemplate.Instantiate(&GetNode()));
  // Starts are spread over one second; four icons leave at 0, 0.25, 0.5 and 0.75.
  for (int i = 0; i < count; ++i) Fly(*units[i], static_cast<float>(i) / static_cast<float>(count));
}

void UICollectingUnits::Fly(Node& unit, float delay) const {
  constexpr float kScatterSeconds = 0.5f;
  constexpr float kFlightDelay = 1;
  const Vec2 origin = Vec2(originX, originY) * kScreenSize;
  const float x = Chance().Float(-randomRadius, randomRadius);
  const float y = Chance().Float(-randomRadius, randomRadius);
  const Vec2 scattered = origin + Normalized({x, y}) * Chance().Float(0, randomRadius);

  // Without this, an earlier flight of the same icon would go on moving it and hide it halfway
  // through the new one.
  tween::Kill(&unit);
  unit.SetAnchoredPosition(origin);
  unit.SetActive(true);
  tween::AnchoredMove(unit, scattered, kScatterSeconds).SetEase(Ease::InOutSine).SetDelay(delay);
  // The scatter ends 0.5 seconds after the icon's delay and the flight begins at 1, so the icon
  // rests in between.
  tween::AnchoredMove(unit, Vec2(targetX, targetY) * kScreenSize, moveToTargetInterval)
      .SetEase(Ease::InBack)
      .SetDelay(kFlightDelay + delay)
      .OnComplete([&unit] { unit.SetActive(false); });
}

}  // namespace brontel
