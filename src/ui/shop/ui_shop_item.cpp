/*
 * Ties one shop good to its widgets. Subscribe points the notices of the price's currency and of
 * the good's own shop entry at UpdateUI, which redraws every part that is set. Both subscriptions
 * are keyed by the current item, so SetData drops them before it stores the new one.
 */
#include "ui/shop/ui_shop_item.h"

#include "core/text/number_ext.h"
#include "economy/common/scopes.h"
#include "economy/shops/user_shop.h"
#include "economy/wallet/user_currency.h"
#include "ui/rewards/icon_or_view.h"

namespace korvel {

// A price of zero or less passes even when the user has no entry for its currency.
bool UIShopItem::UserCanPay() const {
  const PriceConfig& cost = shopItem->Price();
  const auto currency = UserCurrency::Get(cost.currencyId);
  return cost.value <= 0 || (currency && currency->Value() >= static_cast<double>(cost.value));
}

void UIShopItem::SetData(const std::shared_ptr<ShopItem>& item) {
  if (item == shopItem) return;
  // ShowContent builds a view only while there is none, so the old item's view has to go first.
  if (uiInstance) uiInstance->DestroyNow();
  Unsubscribe();
  shopItem = item;
  Subscribe();
}

void UIShopItem::OnFirstFrame() {
  if (button) button->onClick.Add(this, [this] { onShopItemClicked(*this); });
}

void UIShopItem::Subscribe() {
  if (!shopItem) return;
  UserCurrency::Ins().Subscribe(shopItem->Price().CurrencyName(), {this, &UIShopItem::UpdateUI}, false);
  UserShop::Ins().Subscribe(IdScope(shopItem->DetailId()), {this, &UIShopItem::UpdateUI}, true);
}

void UIShopItem::Unsubscribe() {
  if (!shopItem) return;
  UserCurrency::Ins().Unsubscribe(shopItem->Price().CurrencyName(), {this, &UIShopItem::UpdateUI});
  UserShop::Ins().Unsubscribe(IdScope(shopItem->DetailId()), {this, &UIShopItem::UpdateUI});
}

void UIShopItem::UpdateUI() {
  constexpr int kValueDigits = 6;
  ShowContent();
  if (valueText) {
    valueText->GetNode().SetActive(alwaysShowValue || shopItem->ContentValue() > 1);
    valueText->SetText(NumberExt::ToShortString(shopItem->ContentValue(), kValueDigits));
  }
  if (nameText) nameText->SetTerm(shopItem->Detail()->name);
  if (price) price->SetPrice(shopItem->Price());
  if (outStockNode) outStockNode->SetActive(OutStock());
  // An unaffordable good may stay clickable through selectable, but one out of stock never does.
  if (button) button->SetInteractable((selectable || UserCanPay()) && !OutStock());
}

void UIShopItem::ShowContent() {
  if (!uiInstance) ShowIconOrView(icon, shopItem->Icon(), templateContainer, shopItem->ItemTemplate(), uiInstance);
}

}  // namespace korvel
