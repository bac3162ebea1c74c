/*
 * Tweens a tab's icon between its resting place and a raised, enlarged one, and swaps the button's
 * sprite to match.
 */
#include "game/screens/lobby/ui_nav_bar_button.h"

#include "engine/tween/tweens.h"

namespace brontel {

void UINavBarButton::SelectButton() {
  MoveIcon(moveAmount, Ease::OutBounce, scaleAmount, Ease::OutBack);
  buttonImage->sprite = selectedSprite;
}

void UINavBarButton::DeselectButton() {
  MoveIcon(0, Ease::InBounce, 1, Ease::InBack);
  buttonImage->sprite = normalSprite;
}

void UINavBarButton::OnDisabled() {
  if (icon) tween::Kill(icon);
}

void UINavBarButton::MoveIcon(float rise, Ease riseEase, float scale, Ease scaleEase) {
  // A tween left from the last change would fight the new ones over height and scale.
  tween::Kill(icon);
  tween::AnchoredMoveY(*icon, originalPosition.y + rise, duration).SetEase(riseEase);
  tween::Scale(*icon, scale, duration).SetEase(scaleEase);
}

}  // namespace brontel
