#include "features/gatcha/ui_gatcha_button.h"

#include "economy/gatcha/user_gatcha.h"

namespace korvel {

void UIGatchaButton::OnEnabled() { UserGatcha::Ins().Subscribe(this); }

void UIGatchaButton::OnDisabled() { UserGatcha::Ins().Unsubscribe(this); }

void UIGatchaButton::OnNotify(IObservable&, const Scopes&) {
  const UserGatcha& draw = UserGatcha::Ins();
  spinNode->SetActive(draw.Spin() != nullptr);
  luckyBoxesNode->SetActive(draw.LuckyBoxes() != nullptr);
  countDownTime->StartWithDuration(draw.LastSeconds());
}

void UIGatchaButton::HandleClick() { UserGatcha::Ins().Spin() ? onSpinClick() : onLuckyBoxClick(); }

}  // namespace korvel
