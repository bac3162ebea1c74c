/*
 * Shows granted rewards in two ways: in a view that hides itself after a set time, and in a popup
 * for an opened chest, whose completion callback waits until the popup hides.
 */
#include "features/rewards/reward_reveals.h"

#include "engine/tween/tweens.h"

namespace korvel {

void UIRewardReveal::OnDisabled() {
  RewardConsumer::onRewardConsumed->Remove(this, &UIRewardReveal::Reveal);
  dismissal.Complete();
}

void UIRewardReveal::Reveal(ConsumedRewards& granted) {
  if (granted.list.empty()) return;
  view->InstantHide();
  rewards->SetData(granted);
  view->Show();
  // A grant may arrive while the last one is still on view; without this its timer would hide the
  // new one too early.
  dismissal.Kill();
  dismissal = tween::After(view.Get(), seconds, [this] { view->Hide(); }).OwnedBy(this).InRealTime();
}

void UIChestOpenedPopup::SetChest(const ChestDetail& chest, const ConsumedRewards& granted) {
  nameText->SetTerm(chest.displayName);
  icon->sprite = chest.icon;
  rewards->SetData(granted);
}

void ChestOpenedListener::ShowChest(const ChestDetail& chest, ConsumedRewards& granted,
                                    const RewardConsumer::OnCompleted& onCompleted) {
  const auto popup = BasePopup::Show<UIChestOpenedPopup>("ChestOpened");
  popup->SetChest(chest, granted);
  popup->onHide = {this, [onCompleted, granted] {
                     // Captures are const in this lambda, so the callback gets a copy that it may
                     // change.
                     ConsumedRewards shown = granted;
                     onCompleted(shown);
                   }};
}

}  // namespace korvel
