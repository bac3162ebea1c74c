/*
 * Sets the flash colour, waits out an optional delay, then lowers the flash amount in a straight
 * line to zero.
 */
#include "game/screens/widgets/ui_flash_button.h"

namespace brontel {

void UIFlashButton::OnAttached() {
  if (!image) image = GetNode().Get<Image>();
  if (!button) button = GetNode().Get<Button>();
}

void UIFlashButton::OnPointerDown(const PointerEvent&) {
  if (flashOnPointerDown) Flash();
}

Task<> UIFlashButton::Flash(float seconds) {
  // With flashOnPointerDown set, a disabled button also stops flashes made on request.
  if (flashOnPointerDown && button && !button->IsInteractable()) co_return;
  image->flashColor = flashColor;
  if (flashDelay > 0) co_await RealSeconds(flashDelay);
  const float duration = seconds >= 0 ? seconds : flashDuration;
  for (float elapsed = 0; elapsed < duration;) {
    // Time is added before it is used: with a 0.2 s duration and a 0.05 s frame, the first amount
    // is 75% of flashAmount.
    elapsed += DeltaTime();
    image->flashAmount = flashAmount * (1 - Clamp01(elapsed / duration));
    co_await NextFrame();
  }
  image->flashAmount = 0;
}

}  // namespace brontel
