/*
 * Draws the progress toward a card's next level, and redraws it when the inventory changes or the
 * card announces a level.
 */
#include "game/screens/collection/ui_fragment_bar.h"

#include "economy/inventory/user_inventory.h"
#include "game/screens/collection/upgrade_offer.h"

namespace brontel {

void UIFragmentBar::OnEnabled() {
  UserInventory::Ins().onItemUpdated.Add(this, &UIFragmentBar::UpdateUI);
  uiTroopCard->OnChangeTroopLevel.Add(this, &UIFragmentBar::UpdateUI);
  UpdateUI();
}

void UIFragmentBar::OnDisabled() {
  UserInventory::Ins().onItemUpdated.RemoveAllOf(this);
  // The card may be gone before the bar.
  if (uiTroopCard) uiTroopCard->OnChangeTroopLevel.RemoveAllOf(this);
}

void UIFragmentBar::UpdateUI() const {
  // A negative level stands for a locked troop, for which no offer is looked up.
  if (uiTroopCard->GetTroopLevel() < 0) {
    fill->SetFillAmount(0);
    caption->SetTerm("TXT_COLLECTION_LOCKED");
    return;
  }
  const auto offer = UpgradeOffer::For(uiTroopCard->GetTroopClass(), uiTroopCard->GetTroopLevel());
  // Owning 6 of 20 fills 0.3 of the bar; 25 of 20 fills it just once, though the caption reads
  // 25/20. A price of 0 counts as full, which keeps it out of the division.
  const bool full = !offer.hasNextLevel || offer.fragmentsOwned >= offer.fragments;
  fill->sprite = full ? fullSprite : gatheringSprite;
  fill->SetFillAmount(full ? 1 : static_cast<float>(offer.fragmentsOwned) / static_cast<float>(offer.fragments));
  if (offer.hasNextLevel) {
    caption->SetText(fmt::format("{}/{}", offer.fragmentsOwned, offer.fragments));
  } else {
    caption->SetTerm("TXT_COLLECTION_MAX");
  }
}

}  // namespace brontel
