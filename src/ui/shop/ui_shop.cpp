/*
 * Lists the goods of a shop and sells them on a click. A notice from UserShop sets the list anew
 * and ties each widget to OnShopItemClicked, which reports a good that cannot be bought now, or
 * else takes the price, lowers the stock and lets Grant hand over the content by its type. These
 * steps share one SaveTogether, and onBuyShopItem is raised only after that has ended.
 */
#include "ui/shop/ui_shop.h"

#include "content/catalogues/chest_asset.h"
#include "content/items/item_asset.h"
#include "economy/inventory/user_inventory.h"
#include "economy/shops/user_shop.h"
#include "economy/wallet/user_currency.h"
#include "playerdata/records/local_data.h"
#include "playerdata/records/save_together.h"
#include "playerdata/rewards/reward_consumer.h"

namespace korvel {
namespace {

bool ContentExists(const ShopItem& good) {
  switch (good.Detail()->type) {
    case ShopItemType::Currency:
      return UserCurrency::Get(good.ContentId()) != nullptr;
    case ShopItemType::Item:
    case ShopItemType::Random:
      return ItemAsset::Ins()->Find(good.ContentId()) != nullptr;
    case ShopItemType::Chest:
      return ChestAsset::Ins()->Find(good.ContentId()) != nullptr;
    case ShopItemType::All:
      break;
  }
  return true;
}

}  // namespace

// The first that exists wins: the template that a subclass picks, the one in the good's own
// detail, then the default of the container.
Template UIShop::ShopItemContainer::GetTemplate(const std::shared_ptr<ShopItem>& item, int) const {
  if (const Template custom = shop.GetCustomTemplate(*item)) return custom;
  return item->Detail()->template_ ? item->Detail()->template_ : DefaultTemplate();
}

void UIShop::OnFirstFrame() {
  if (shopId != kNoId) UserShop::Ins().Subscribe(this, {shopId.ToString()});
}

void UIShop::UpdateShopItems() {
  const auto shop = UserShop::Ins().Find(shopId);
  container.replaceTemplate = shop && shop->Detail()->replaceTemplate;
  // An unknown shop gives an empty list, which clears goods shown before.
  container.SetList(&GetNode(), shop ? SortShopItems(shop->ShopItems()) : SharedList<ShopItem>(),
                    [this](UIShopItem& widget) { widget.onShopItemClicked = {this, &UIShop::OnShopItemClicked}; });
  // Each update starts the countdown again from the seconds that are left.
  if (refreshTime && shop && shop->RefreshEnabled())
    refreshTime->StartWithDuration(static_cast<float>(shop->LastSeconds()));
}

void UIShop::OnShopItemClicked(UIShopItem& widget) {
  if (!widget.UserCanPay() || widget.OutStock()) {
    onShopItemSelected(widget);
    return OnSelectItem(widget);
  }
  // Taking the last unit may remove the good from the shop and from the widget.
  const std::shared_ptr<ShopItem> good = widget.GetShopItem();
  // Checked before anything is taken, since the Apply methods for currencies and chests use what
  // they look up without a null check.
  if (!ContentExists(*good))
    return LogError("Shop item {} sells the unknown content {}", good->DetailId(), good->ContentId());
  {
    // The price, the stock and the goods, so that a crash can neither give them twice nor take the price for nothing.
    const SaveTogether together("a shop purchase");
    const PriceConfig& price = good->Price();
    // A free good leaves the wallet untouched.
    if (price.value > 0) UserCurrency::Get(price.currencyId)->AddValue(-static_cast<double>(price.value));
    good->AddQuantity(-1);
    // onBuyItem, onBuyCurrency and onBuyChest are raised in here, so their handlers run after the
    // price is taken but before SaveAll.
    Grant(*good);
    LocalData::SaveAll(false);
  }
  onBuyShopItem(widget);
}

void UIShop::Grant(ShopItem& good) {
  const ShopItemType type = good.Detail()->type;
  if (type == ShopItemType::Currency) ApplyBuyCurrency(good);
  // A random good is handed over like an item, as its content id already names one.
  if (type == ShopItemType::Item || type == ShopItemType::Random) ApplyBuyItem(good);
  if (type == ShopItemType::Chest) ApplyBuyChest(good);
}

void UIShop::ApplyBuyItem(ShopItem& good) {
  // The buyer may not own the item yet, so an entry is made if there is none.
  const auto item = UserInventory::FindOrCreate(good.ContentId());
  item->AddAmount(good.ContentValue());
  onBuyItem(good, *item);
}

void UIShop::ApplyBuyCurrency(ShopItem& good) {
  const auto currency = UserCurrency::Get(good.ContentId());
  currency->AddValue(good.ContentValue());
  onBuyCurrency(good, *currency);
}

void UIShop::ApplyBuyChest(ShopItem& good) {
  const auto chest = ChestAsset::Ins()->Find(good.ContentId());
  // A chest is opened as part of the purchase and is not put into the inventory here.
  RewardConsumer::OpenChest(*chest, good.ContentValue(), nullptr);
  onBuyChest(good, *chest);
}

}  // namespace korvel
