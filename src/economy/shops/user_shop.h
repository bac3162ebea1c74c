#pragma once

#include "economy/common/cloud_record.h"
#include "economy/shops/shop.h"

namespace korvel {

// The shops that sell for currency. It notifies the scopes of a shop's id and of a good's. Whoever sells a good
// takes its price, lowers its quantity and grants its content.
class UserShop : public CloudRecord {
 public:
  static UserShop& Ins() { return LocalData::Get<UserShop>(); }

  SharedList<Shop> Shops() const;
  std::shared_ptr<Shop> Find(int shopId) const;
  SharedList<ShopItem> FindShopItems(int shopId) const;

  void UpdateLogin();
  // Writes the shops that the document should have and lacks.
  void CorrectSyncShops() const;

  void NotifyShopRefresh(Shop& shop);
  void NotifyShopItemUpdated(Shop& shop, ShopItem& shopItem);
  void NotifyShopItemRemoved(Shop& shop, ShopItem& shopItem);

  void OnLoad() override;
  void OnRemoteDataSync(UserDocument& document) override;
  void OnRemoteDataCreated(UserDocument& document) override;

  Event<Shop&> OnShopRefresh;
  Event<Shop&, ShopItem&> OnShopItemUpdated;
  Event<Shop&, ShopItem&> OnShopItemRemoved;

 private:
  Shop& GetOrCreate(const ShopDetail& detail);

  static std::shared_ptr<remotedata::RemoteShop> Mirror(UserDocument& document, const Shop& shop);
  static void MergeShop(Shop& shop, remotedata::RemoteShop& record, bool isNew);
  void CreateRemoteShop(const Shop& shop) const;
  void UpdateRemoteShopRefreshed(const Shop& shop) const { CreateRemoteShop(shop); }
  void UpdateRemoteShopItem(const Shop& shop, const ShopItem& shopItem) const;
  void RemoveRemoteShopItem(const Shop& shop, const ShopItem& shopItem) const;

  OrderedMap<int, std::shared_ptr<Shop>> shops;

  FIELDS(UserShop, (CloudRecord), shops)
};

}  // namespace korvel
