/*
 * Links a button to one package record and to the store's products. The record comes from
 * `packageId` on the first frame or from SetData, while prices exist only once IAPManager is
 * initialised. Whichever arrives last triggers UpdateUI.
 */
#include "monetisation/purchases/widgets/ui_iap_button.h"

#include "economy/shops/user_store.h"
#include "monetisation/purchases/iap_manager.h"

namespace korvel {

void UIIAPButton::OnFirstFrame() {
  if (const Ref<Button> button = GetNode().Get<Button>()) button->onClick.Add(this, &UIIAPButton::OnPurchaseClicked);
  // A package that is not found leaves a record set earlier through SetData in place.
  if (auto record = UserStore::Ins().Find(packageId)) SetData(std::move(record));
}

void UIIAPButton::OnEnabled() {
  if (IAPManager::Ins()->InitializationComplete()) return UpdateUI();
  IAPManager::Ins()->onInitialized.Add(this, &UIIAPButton::UpdateUI);
}

void UIIAPButton::OnDisabled() {
  // Without a manager there is nothing to leave. Removing is also done when OnEnabled added no
  // handler.
  if (const Ref<IAPManager> manager = IAPManager::Ins()) manager->onInitialized.RemoveAllOf(this);
}

void UIIAPButton::SetData(std::shared_ptr<InStorePackage> record) {
  package = std::move(record);
  if (IAPManager::Ins()->InitializationComplete()) UpdateUI();
}

std::string UIIAPButton::ProductId() const { return package ? package->AvailableProductId() : ""; }

void UIIAPButton::SetInteractable(bool interactable) const {
  if (const Ref<Button> button = GetNode().Get<Button>()) button->SetInteractable(interactable);
}

// The normal product is required even during a promotion. Without it the button is disabled and
// the labels keep their text.
void UIIAPButton::UpdateUI() {
  const Product* normal = package ? IAPManager::Ins()->GetProduct(package->OriginProductId()) : nullptr;
  SetInteractable(normal != nullptr);
  if (!normal) return;

  const IAPPackage& detail = *package->Detail();
  // Null also when the store does not know the promotion's product; the card then shows the normal
  // title and price.
  const Product* promotion =
      package->InPromotion() ? IAPManager::Ins()->GetProduct(detail.promotionProductId) : nullptr;
  if (titleText) titleText->SetTerm(promotion ? detail.promotionTitle : detail.name);
  if (descriptionText) descriptionText->SetTerm(promotion ? detail.promotionDescription : detail.description);
  if (priceText) priceText->SetText((promotion ? promotion : normal)->metadata.localizedPriceString);
  // With a normal price of $5 and a promotion at $3, priceText reads $3 and this label $5.
  if (promotionPriceText) {
    promotionPriceText->GetNode().SetActive(promotion != nullptr);
    promotionPriceText->SetText(normal->metadata.localizedPriceString);
  }
}

void UIIAPButton::OnPurchaseClicked() {
  if (!package || !package->Available()) return;
  IAPManager::Ins()->DoPurchase(package);
  // Raised once DoPurchase returns, whatever comes of the purchase.
  onPerformPurchase(*this);
}

}  // namespace korvel
