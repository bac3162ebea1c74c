#pragma once

#include "economy/common/busy_flag.h"
#include "economy/shops/shop_item.h"
#include "playerdata/time/synchronizable_time.h"

namespace korvel {

// One shop with the goods that it offers now.
class Shop : public Object {
 public:
  Shop() = default;
  explicit Shop(const ShopDetail& detail) : shopId(detail.id), refreshTime(detail.id) {}

  int Id() const { return shopId; }
  std::shared_ptr<ShopDetail> Detail() const { return ShopAsset::Ins()->FindShop(shopId); }
  ShopType Type() const { return Detail()->type; }
  // Empty while a rotation waits for the server.
  SharedList<ShopItem> ShopItems() const;
  std::shared_ptr<ShopItem> FindShopItem(int detailId) const;
  // One without a limit does not count.
  bool HaveFreeItem() const;

  bool RefreshEnabled() const { return Detail()->refreshConfig.enabled; }
  bool Refreshing() const { return static_cast<bool>(refreshing); }
  bool CanRefresh() const { return RefreshEnabled() && LastSeconds() < 0 && !Refreshing(); }
  // Until the next rotation.
  double LastSeconds() const { return refreshTime.DiffSeconds(); }
  // Rotates the goods if that is due, or `forced`.
  Task<> DoRefreshAsync(bool forced);

  void Add(std::shared_ptr<ShopItem> shopItem);
  void Remove(std::shared_ptr<ShopItem> shopItem);
  void Notify() const;
  void OnLoad();

 private:
  friend class UserShop;

  // The goods of the shop's layer, or else its own.
  SharedList<ShopItemDetail> Candidates() const;
  int RotationSeconds() const;
  void AddMissingGoods();
  void UpdateShopItemDetails();
  Task<> RefreshIfDue(bool forced);
  Task<> DoRefresh();
  void OnShopItemUpdated(ShopItem& shopItem);

  int shopId = 0;
  SynchronizableTime refreshTime;
  OrderedMap<int, std::shared_ptr<ShopItem>> shopItems;
  std::vector<int> soldOutIds;  // So that a good that was taken off is not mistaken for a new one.
  int layerId = kNoId;
  BusyFlag refreshing;

  FIELDS(Shop, (), shopId, refreshTime, shopItems, soldOutIds, layerId)
};

}  // namespace korvel
