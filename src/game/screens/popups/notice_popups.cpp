/*
 * Wires the buttons of four simple popups once each is attached, after the base class has done its
 * own attaching. Three of the popups hide themselves, while the deal popup is hidden by its name
 * through UIManager.
 */
#include "game/screens/popups/notice_popups.h"

#include "game/screens/lobby/ui_manager.h"

namespace brontel {

namespace {

void HideOnClick(BasePopup& popup, std::initializer_list<Button*> buttons) {
  for (Button* button : buttons) button->onClick.Add(&popup, &BasePopup::Hide);
}

}  // namespace

void UINoInternetPopup::OnAttached() {
  BasePopup::OnAttached();
  HideOnClick(*this, {continueBtn, closeBtn});
}

void UINotificationPopup::OnAttached() {
  BasePopup::OnAttached();
  okBtn->onClick.Add(this, [] { LogInfo("Turn on notification"); });
  HideOnClick(*this, {laterBtn, okBtn, closeBtn});
}

void UIDealPopup::OnAttached() {
  BasePopup::OnAttached();
  closeBtn->onClick.Add(this, [] { UIManager::HidePopup("Deal"); });
}

void UIPurchaseFinishPopup::OnAttached() {
  BasePopup::OnAttached();
  HideOnClick(*this, {continueBtn, closeBtn});
}

}  // namespace brontel
