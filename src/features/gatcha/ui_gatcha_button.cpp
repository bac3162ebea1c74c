/*
 * Shows which lucky draw is running and for how long, and passes a click on to that draw's event.
 */
#include "features/gatcha/ui_gatcha_button.h"

#include "economy/gatcha/user_gatcha.h"
#include "ui/screens/base_toast.h"

namespace korvel {

void UIGatchaButton::OnEnabled() { UserGatcha::Ins().Subscribe(this); }

void UIGatchaButton::OnDisabled() { UserGatcha::Ins().Unsubscribe(this); }

void UIGatchaButton::OnNotify(IObservable&, const Scopes&) {
  const UserGatcha& draw = UserGatcha::Ins();
  spinNode->SetActive(draw.Spin() != nullptr);
  luckyBoxesNode->SetActive(draw.LuckyBoxes() != nullptr);
  countDownTime->StartWithDuration(draw.LastSeconds());
}

// The spin goes first; without one the click counts as a lucky box click.
void UIGatchaButton::HandleClick() { UserGatcha::Ins().Spin() ? onSpinClick() : onLuckyBoxClick(); }

void UIGatchaButton::Open() {
  // While hidden, the button opens nothing, and an empty `lockedToast` means that no message
  // appears either.
  if (GetNode().IsActiveInScene()) return HandleClick();
  if (!lockedToast.empty()) BaseToast::Show(lockedToast);
}

}  // namespace korvel
