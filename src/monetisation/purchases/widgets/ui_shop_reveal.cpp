/*
 * Listens to RewardConsumer's three static events while enabled and passes the rewards to a popup.
 * Rewards and chests are always shown, packages only if they are free.
 */
#include "monetisation/purchases/widgets/ui_shop_reveal.h"

#include "content/catalogues/chest_asset.h"
#include "content/catalogues/iap_package_asset.h"
#include "ui/rewards/ui_consumed_rewards.h"
#include "ui/screens/base_popup.h"

namespace korvel {

void UIShopReveal::OnEnabled() {
  RewardConsumer::onRewardConsumed->Add(this, &UIShopReveal::Reveal);
  RewardConsumer::onChestOpened->Add(this, &UIShopReveal::OnChestOpened);
  RewardConsumer::onIAPPackageConsumed->Add(this, &UIShopReveal::OnPackageConsumed);
}

// Mirrors OnEnabled: an event added there must be removed here, or a disabled component would
// still open popups.
void UIShopReveal::OnDisabled() {
  RewardConsumer::onRewardConsumed->RemoveAllOf(this);
  RewardConsumer::onChestOpened->RemoveAllOf(this);
  RewardConsumer::onIAPPackageConsumed->RemoveAllOf(this);
}

void UIShopReveal::Reveal(ConsumedRewards& rewards) {
  // Inactive parts are searched too, as the rewards view may not be active yet. The popup must
  // hold one, since the result is used unchecked.
  BasePopup::Show(popupName)->GetNode().GetInChildren<UIConsumedRewards>(Inactive::Include)->SetData(rewards);
}

void UIShopReveal::OnChestOpened(const ChestDetail&, ConsumedRewards& rewards,
                                 const RewardConsumer::OnCompleted& onCompleted) {
  Reveal(rewards);
  // This handler has to report completion itself; it does so once the popup has its data.
  onCompleted(rewards);
}

// A paid package has the store's own popup.
void UIShopReveal::OnPackageConsumed(const IAPPackage& package, ConsumedRewards& rewards) {
  if (package.free) Reveal(rewards);
}

}  // namespace korvel
