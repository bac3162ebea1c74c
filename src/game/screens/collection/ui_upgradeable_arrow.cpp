/*
 * Shows and bobs an arrow while the card's next level is affordable. Changes of the currency, the
 * inventory and the card's level all end in UpdateUI, which weighs the offer again and calls Show
 * or Hide. Both can be called repeatedly, in whatever state the arrow is.
 */
#include "game/screens/collection/ui_upgradeable_arrow.h"

#include "economy/inventory/user_inventory.h"
#include "economy/wallet/user_currency.h"
#include "engine/tween/tweens.h"
#include "game/screens/collection/upgrade_offer.h"

namespace brontel {

namespace {

// So that the arrows do not bob in step.
constexpr float kLongestStartDelay = 0.4f;

}  // namespace

void UIUpgradeableArrow::OnEnabled() {
  UserCurrency::Get(currencyId)->Subscribe(this, true);
  // A match's fragments arrive after its diamonds, when the collection may be open already.
  UserInventory::Ins().onItemUpdated.Add(this, &UIUpgradeableArrow::UpdateUI);
  uiTroopCard->OnChangeTroopLevel.Add(this, &UIUpgradeableArrow::ChangeTroopLevelAction);
  // The listeners report only later changes, so the present state is read once here.
  UpdateUI();
}

void UIUpgradeableArrow::OnDisabled() {
  UserCurrency::Ins().Unsubscribe(this);
  UserInventory::Ins().onItemUpdated.RemoveAllOf(this);
  if (uiTroopCard) uiTroopCard->OnChangeTroopLevel.RemoveAllOf(this);
}

void UIUpgradeableArrow::UpdateUI() {
  const bool affordable =
      uiTroopCard->GetTroopConfig() && UpgradeOffer::For(uiTroopCard->GetTroopClass(), uiTroopCard->GetTroopLevel())
                                           .IsAffordable(UserCurrency::Get(currencyId)->Value());
  affordable ? Show() : Hide();
}

void UIUpgradeableArrow::Show() {
  // Updates often find the arrow showing already, and each would otherwise start another endless
  // tween on the same node.
  if (std::exchange(isShowing, true)) return;
  image->SetEnabled(true);
  tween::AnchoredMoveY(GetNode(), originalPosition.y + moveAmount, duration)
      .SetEase(Ease::InOutSine)
      .SetLoops(kLoopForever, LoopType::Yoyo)
      .SetDelay(Chance().Float(0, kLongestStartDelay));
}

void UIUpgradeableArrow::Hide() {
  isShowing = false;
  tween::Kill(&GetNode());
  // The tween was stopped at some point of its way, so the node goes back to the place from which
  // the next bob starts.
  GetNode().SetAnchoredPosition(originalPosition);
  image->SetEnabled(false);
}

}  // namespace brontel
