#pragma once

#include "economy/shops/shop_item.h"
#include "engine/controls/button.h"
#include "ui/lists/base_ui_data.h"
#include "ui/shop/ui_price.h"

namespace korvel {

// One good of a shop. It redraws when its stock or the currency of its price changes. All its parts are optional.
class UIShopItem : public BaseUIData<std::shared_ptr<ShopItem>> {
 public:
  const std::shared_ptr<ShopItem>& GetShopItem() const { return shopItem; }
  bool UserCanPay() const;
  bool OutStock() const { return shopItem->Quantity() == 0; }

  void SetData(const std::shared_ptr<ShopItem>& item) override;
  virtual void UpdateUI();

  void OnFirstFrame() override;
  void OnEnabled() override { Subscribe(); }
  void OnDisabled() override { Unsubscribe(); }

  Ref<Image> icon;
  Ref<Node> templateContainer;
  Ref<Label> nameText;
  Ref<Label> valueText;
  Ref<UIPrice> price;
  Ref<Button> button;
  Ref<Node> outStockNode;
  // Off: a value of 1 is not shown.
  bool alwaysShowValue = true;
  // The button stays usable while the wallet cannot pay.
  bool selectable = false;
  Handler<UIShopItem&> onShopItemClicked;

 private:
  void Subscribe();
  void Unsubscribe();
  void ShowContent();

  std::shared_ptr<ShopItem> shopItem;
  Ref<Node> uiInstance;

  FIELDS(UIShopItem, (BaseUIData), icon, templateContainer, nameText, valueText, price, button, outStockNode,
         alwaysShowValue, selectable, uiInstance)
};

}  // namespace korvel
