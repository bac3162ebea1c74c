#pragma once

#include "content/base/base_group_asset.h"
#include "content/definitions/price_config.h"
#include "content/layers/layered.h"

namespace korvel {

struct ShopLayer;

// At a rotation, a List draws up to `maxSlot` goods, and a Slot shop one for each slot.
enum class ShopType { List, Slot };
ENUM_NAMES(ShopType, List, Slot)

// A List offers at most one good of the kind One.
enum class ShopItemKind { One, Many };
ENUM_NAMES(ShopItemKind, One, Many)

enum class ShopItemType { All, Currency, Item, Chest, Random };
ENUM_NAMES(ShopItemType, All, Currency, Item, Chest, Random)

struct ShopDefinition : BaseDefinition {
  using BaseDefinition::BaseDefinition;
  ShopDefinition() = default;
  ShopDefinition(ShopItemType type, std::string name) : BaseDefinition(std::move(name)), type(type) {}

  ShopItemType type = ShopItemType::All;
  int itemDefinitionId = 0;

  FIELDS(ShopDefinition, (BaseDefinition), type, itemDefinitionId)
};

struct ShopRotateConfig {
  bool enabled = false;
  int maxSlot = 6;  // 0 or less is every good.
  int period = 1;   // Minutes.

  FIELDS(ShopRotateConfig, (), enabled, maxSlot, period)
};

struct ShopDetail : BaseDetail<ShopDefinition> {
  ShopDetail() = default;
  explicit ShopDetail(const ShopDefinition& definition) : BaseDetail(definition), displayName(definition.name) {}

  std::shared_ptr<ShopDefinition> GetDefinition(int shopDefinitionId) const override;
  std::string ToString() const override;
  ShopItemType ItemType() const;

  std::string displayName;
  ShopRotateConfig refreshConfig;
  ShopType type = ShopType::List;
  Template template_;
  bool activeOnLoad = true;
  bool replaceTemplate = false;  // The shop's view builds each good's view anew.
  bool layerEnabled = false;
  bool sync = false;
  bool removeItemOutStock = false;

  FIELDS(ShopDetail, (BaseDetail), displayName, refreshConfig, type, template_, activeOnLoad, replaceTemplate,
         layerEnabled, sync, removeItemOutStock)
};

// A good.
struct ShopItemDetail : BaseData {
  using BaseData::BaseData;

  int shopId = 0;
  Sprite icon;  // In place of the content's.
  int filteredId = kNoId;
  int contentId = kNoId;  // A currency, item, chest or random table, by `type`.
  int contentValue = 1;
  int quantity = -1;  // The stock; -1 is unlimited.
  int slot = -1;
  Template template_;
  ShopItemKind kind = ShopItemKind::Many;
  ShopItemType type = ShopItemType::All;
  PriceConfig price;
  std::string trackingId;

  FIELDS(ShopItemDetail, (BaseData), shopId, icon, filteredId, contentId, contentValue, quantity, slot, template_, kind,
         type, price, trackingId)
};

class ShopAsset : public BaseGroupAsset<ShopAsset, ShopItemDetail, ShopDetail>, public Layered {
 public:
  int GetGroupId(const ShopItemDetail& item) const override { return item.shopId; }

  SharedList<ShopItemDetail> Items() const { return Datas(); }
  SharedList<ShopDetail> Shops() const { return Groups(); }
  std::shared_ptr<ShopDefinition> FindShopDefinition(int id) const { return FirstWithId(shopDefinitions, id); }
  std::shared_ptr<ShopDefinition> FindShopDefinition(std::string_view name) const {
    return FirstNamed(shopDefinitions, name);
  }
  std::shared_ptr<ShopDetail> FindShop(int shopId) const { return FindGroup(shopId); }
  std::shared_ptr<ShopDetail> FindShop(const ShopDefinition& definition) const;
  std::shared_ptr<ShopItemDetail> FindItem(int itemId) const { return Find(itemId); }
  static std::shared_ptr<ShopLayer> GetShopLayer(const std::shared_ptr<LayerDetail>& layer, const ShopDetail& shop);

  void AddItem(std::shared_ptr<ShopItemDetail> item) { Add(std::move(item)); }
  void RemoveItem(std::shared_ptr<ShopItemDetail> item) { Remove(std::move(item)); }
  void AddShop(std::shared_ptr<ShopDetail> shop) { AddGroup(std::move(shop)); }
  // Its goods and its definition go with it.
  void RemoveShop(const ShopDetail& shop);
  void RemoveShop(const ShopDefinition& definition);

  SharedList<ShopDefinition> shopDefinitions;

  FIELDS(ShopAsset, (BaseGroupAsset, Layered), shopDefinitions)
};

}  // namespace korvel
