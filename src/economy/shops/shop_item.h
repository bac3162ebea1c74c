#pragma once

#include "content/catalogues/shop_asset.h"

namespace korvel {

class ItemDetail;

// One good on offer.
class ShopItem : public Object, public std::enable_shared_from_this<ShopItem> {
 public:
  static constexpr int kUnlimited = -1;

  ShopItem() = default;
  explicit ShopItem(std::shared_ptr<ShopItemDetail> detail);

  int DetailId() const { return detailId; }
  const std::shared_ptr<ShopItemDetail>& Detail() const { return detail; }
  void SetDetail(std::shared_ptr<ShopItemDetail> value) { detail = std::move(value); }

  // For a good of type Random, the item that was drawn; the table's id if the draw gave none.
  int ContentId() const { return contentId != kNoId ? contentId : detail->contentId; }
  int ContentValue() const { return detail->contentValue; }
  const PriceConfig& Price() const { return detail->price; }
  Sprite Icon() const;
  Template ItemTemplate() const;
  // Draws the item of a Random good; -1 for any other.
  static int GetContentId(const ShopItemDetail& detail);

  // The purchases left.
  int Quantity() const { return quantity; }
  void AddQuantity(int amount);

  Event<ShopItem&> OnUpdated;

 private:
  friend class UserShop;

  std::shared_ptr<ItemDetail> SoldItem() const;

  int detailId = 0;
  int quantity = kUnlimited;
  int contentId = kNoId;
  std::shared_ptr<ShopItemDetail> detail;

  FIELDS(ShopItem, (), detailId, quantity, contentId)
};

}  // namespace korvel
