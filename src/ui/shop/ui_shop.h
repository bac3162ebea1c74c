#pragma once

#include "core/observer.h"
#include "ui/countdown/ui_count_down_time.h"
#include "ui/lists/ui_list_container.h"
#include "ui/shop/ui_shop_item.h"

namespace korvel {

struct ChestDetail;
class Item;

// The goods of one shop, below its own node, sold for what is in the wallet.
class UIShop : public Component, public IObserver {
 public:
  const std::vector<Ref<UIShopItem>>& UIShopItems() const { return container.UIList(); }

  virtual SharedList<ShopItem> SortShopItems(SharedList<ShopItem> items) { return items; }
  virtual void UpdateShopItems();
  virtual Template GetCustomTemplate(const ShopItem& /*item*/) const { return nullptr; }
  // After a click on a good that cannot be bought now.
  virtual void OnSelectItem(UIShopItem& /*widget*/) {}
  virtual void OnShopItemClicked(UIShopItem& widget);
  virtual void ApplyBuyItem(ShopItem& good);
  virtual void ApplyBuyCurrency(ShopItem& good);
  virtual void ApplyBuyChest(ShopItem& good);

  void OnNotify(IObservable&, const Scopes&) override { UpdateShopItems(); }
  void OnFirstFrame() override;

  ShopId shopId;
  // The time to the next rotation.
  Ref<UICountDownTime> refreshTime;
  Event<UIShopItem&> onShopItemSelected;
  // The purchase may have bound the widget to another good, or replaced it, by then.
  Event<UIShopItem&> onBuyShopItem;
  Event<ShopItem&, Item&> onBuyItem;
  Event<ShopItem&, Currency&> onBuyCurrency;
  Event<ShopItem&, const ChestDetail&> onBuyChest;

 private:
  class ShopItemContainer : public UIListContainer<std::shared_ptr<ShopItem>, UIShopItem> {
   public:
    explicit ShopItemContainer(const UIShop& shop) : shop(shop) {}

   private:
    Template GetTemplate(const std::shared_ptr<ShopItem>& item, int index) const override;

    const UIShop& shop;
  };

  void Grant(ShopItem& good);

  ShopItemContainer container{*this};

  FIELDS(UIShop, (Component), shopId, refreshTime)
};

}  // namespace korvel
