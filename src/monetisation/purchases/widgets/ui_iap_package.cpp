/*
 * Draws one package as a card and starts its purchase. SetData stores the record, sets up the
 * promotion ticker and, once the store is initialised, subscribes to the package in UserStore.
 * Each notification then goes through OnNotify, which decides whether the card is visible and
 * redraws it if so. A free package takes its own path both in drawing and in buying.
 */
#include "monetisation/purchases/widgets/ui_iap_package.h"

#include "economy/common/scopes.h"
#include "economy/shops/user_store.h"
#include "monetisation/purchases/iap_manager.h"
#include "monetisation/purchases/iap_package_process.h"

namespace korvel {
namespace {

void Show(Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void Show(Component* part, bool shown) {
  if (part) part->GetNode().SetActive(shown);
}

// An empty term clears the label, so that a reused card does not keep the text of its last
// package.
void SetTerm(Label* label, const std::string& term) {
  if (!label) return;
  term.empty() ? label->SetText("") : label->SetTerm(term);
}

// Without a product the label is left as it is, neither hidden nor cleared.
void ShowPrice(Label* label, const Product* product) {
  if (!label || !product) return;
  Show(label, true);
  label->SetText(product->metadata.localizedPriceString);
}

}  // namespace

void UIIAPPackage::OnFirstFrame() {
  if (purchaseButton) purchaseButton->onClick.Add(this, &UIIAPPackage::OnPurchaseClicked);
  // A card without an id is left alone, as its list calls SetData.
  if (packageId != kNoId) SetData(UserStore::Ins().Find(packageId));
}

void UIIAPPackage::OnEnabled() {
  IAPManager& store = *IAPManager::Ins();
  if (!store.InitializationComplete()) {
    store.onInitialized.Add(this, &UIIAPPackage::Subscribe);
  } else {
    Subscribe();  // Also a fixed card, which may have been off while the store started.
  }
}

void UIIAPPackage::OnDisabled() {
  if (const Ref<IAPManager> store = IAPManager::Ins()) store->onInitialized.RemoveAllOf(this);
  // A fixed card stays subscribed while it is off. OnNotify may have switched it off itself, and
  // only a later notification can switch it on again. A card filled by a list leaves here.
  if (packageId == kNoId && package) UserStore::Ins().Unsubscribe(this);
}

void UIIAPPackage::SetData(const std::shared_ptr<InStorePackage>& record) {
  package = record;
  // Done even before the store has started, unlike the subscription.
  UpdatePromotion();
  if (IAPManager::Ins()->InitializationComplete()) Subscribe();
}

// Reached from SetData, OnEnabled and onInitialized, whichever finds the store ready. Since it
// does nothing without a package, OnNotify can rely on having one.
void UIIAPPackage::Subscribe() {
  if (package) UserStore::Ins().Subscribe(this, {IdScope(package->DetailId())});
}

void UIIAPPackage::OnNotify(IObservable&, const Scopes&) {
  // Each flag only matters when its condition fails: with the defaults, an unavailable package
  // hides the card, while being sold out does not by itself.
  const bool visible = (!hideWhenUnavailable || package->Available()) && (!hideWhenOutStock || !package->OutStock());
  GetNode().SetActive(visible);
  if (visible) UpdateUI();
}

void UIIAPPackage::UpdatePromotion() {
  if (!package || !package->InPromotion()) {
    // The ticker may still run for a package shown earlier on this card.
    if (const Ref<TickInterval> ticker = GetNode().Get<TickInterval>()) ticker->SetEnabled(false);
    return;
  }
  TickInterval& ticker = GetNode().GetOrAdd<TickInterval>();
  ticker.SetEnabled(true);
  // Assigned, not added, so a second SetData replaces the handler. It reads `package` at each tick
  // and therefore follows the current record.
  ticker.onTick = {this, [this, &ticker] {
                     if (package->InPromotion()) return;
                     // Stopped before the redraw, so the end of a promotion is handled once.
                     ticker.SetEnabled(false);
                     UpdateUI();
                   }};
}

void UIIAPPackage::UpdateUI() {
  const IAPPackage& detail = *package->Detail();
  if (detail.free) return ShowFreePackage();
  const bool promoted = package->InPromotion();
  ShowContents(promoted ? detail.promotionTitle : detail.displayName,
               promoted ? detail.promotionDescription : detail.description);
  ShowPrices();
  ShowPromotion();
  ShowBadges();
}

void UIIAPPackage::ShowContents(const std::string& title, const std::string& description) {
  if (icon) icon->sprite = package->Detail()->icon;
  SetTerm(titleText, title);
  SetTerm(descriptionText, description);
  if (rewards) rewards->SetData(package->RewardDetail());
  Show(outStockNode, package->OutStock());
  if (!quantityText) return;
  const std::string quantity = std::to_string(package->Quantity());
  // A label without a term shows the bare number. Otherwise the number goes into the term's
  // parameter: a quantity of 3 sets "count" to "3" by default.
  quantityText->term.empty() ? quantityText->SetText(quantity)
                             : quantityText->SetParameter(quantityParamName, quantity);
}

// Also hides what ShowPrices and ShowBadges may have left visible, for a card that showed a paid
// package before.
void UIIAPPackage::ShowFreePackage() {
  ShowContents(package->Detail()->displayName, package->Detail()->description);
  Show(freeNotifyNode, package->Available());
  Show(freeNode, true);
  Show(decorNode, false);
  Show(saleOffNode, false);
  Show(priceText, false);
  Show(oldPriceText, false);
}

void UIIAPPackage::ShowPrices() {
  const IAPManager& store = *IAPManager::Ins();
  const Product* product = store.GetProduct(package->AvailableProductId());
  // A product the store does not know cannot be bought, so the button is disabled.
  if (purchaseButton) purchaseButton->SetInteractable(product != nullptr);
  ShowPrice(priceText, product);
  if (package->InPromotion()) ShowPrice(oldPriceText, store.GetProduct(package->OriginProductId()));
}

void UIIAPPackage::ShowPromotion() {
  const bool promoted = package->InPromotion();
  Show(promotionNode, promoted);
  Show(promotionTime, promoted);
  Show(promotionIcon, promoted);
  Show(promotionDescriptionText, promoted);
  // The parts are hidden by now; what follows needs a running promotion.
  if (!promoted) return;
  // Each redraw starts the countdown again from the seconds that are left.
  if (promotionTime) promotionTime->StartWithDuration(static_cast<float>(package->PromotionLastSeconds()));
  if (promotionIcon) promotionIcon->sprite = package->Detail()->promotionIcon;
  SetTerm(promotionDescriptionText, package->Detail()->promotionDescription);
}

void UIIAPPackage::ShowBadges() {
  const IAPPackage& detail = *package->Detail();
  const auto group = package->Group();
  // The same condition by which ConsumePackage doubles the rewards. Change both together, or the
  // badge promises something else than is given.
  Show(x2Node, group && group->Detail()->x2FirstBuy && package->PurchaseCount() == 0);
  // These two belong to ShowFreePackage and may still be on from it.
  Show(freeNode, false);
  Show(freeNotifyNode, false);
  Show(decorNode, !detail.decorContent.empty());
  if (decorBackground && detail.decorBackground) decorBackground->sprite = detail.decorBackground;
  SetTerm(decorText, detail.decorContent);
  // Without the node, saleOffText is not touched either.
  if (!saleOffNode) return;
  Show(saleOffNode, detail.saleOff > 0);
  Show(saleOffText, detail.saleOff > 0);
  // A saleOff of 30 gives "30%".
  if (saleOffText) saleOffText->SetText(fmt::format("{}%", detail.saleOff));
}

void UIIAPPackage::OnPurchaseClicked() {
  if (!package || !package->Available()) return;
  if (package->Detail()->free) {
    // A free package skips the store and is granted on the spot. The record is passed as a copy of
    // the pointer, so the card keeps its own.
    IAPPackageProcess::ConsumePackage(package->OriginProductId(), package, platform::ProductType::Consumable);
  } else {
    IAPManager::Ins()->DoPurchase(package);
  }
  onPerformPurchase(*this);
}

}  // namespace korvel
