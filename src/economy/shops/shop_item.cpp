/*
 * Resolves what a shop good sells and how it looks, and keeps its stock. A random good draws its
 * item once, when it is created, and SoldItem looks up that result from then on.
 */
#include "economy/shops/shop_item.h"

#include "content/catalogues/chest_asset.h"
#include "content/definitions/game_definition_asset.h"
#include "content/items/item_asset.h"
#include "economy/common/counts.h"

namespace korvel {

ShopItem::ShopItem(std::shared_ptr<ShopItemDetail> detail)
    : detailId(detail->id), quantity(detail->quantity), contentId(GetContentId(*detail)), detail(std::move(detail)) {}

int ShopItem::GetContentId(const ShopItemDetail& detail) {
  // The id stays kNoId for other types, and for a table that gives nothing.
  const auto drawn = detail.type == ShopItemType::Random ? ItemAsset::Ins()->DrawFrom(detail.contentId) : nullptr;
  return drawn ? drawn->contentId : kNoId;
}

std::shared_ptr<ItemDetail> ShopItem::SoldItem() const {
  if (detail->type == ShopItemType::Item) return ItemAsset::Ins()->Find(detail->contentId);
  return detail->type == ShopItemType::Random ? ItemAsset::Ins()->Find(contentId) : nullptr;
}

Sprite ShopItem::Icon() const {
  // The good's own icon takes precedence over that of its content; if neither is found, the sprite
  // is empty.
  if (detail->icon) return detail->icon;
  if (detail->type == ShopItemType::Currency) {
    const auto currency = GameDefinitionAsset::Ins()->FindCurrency(detail->contentId);
    return currency ? currency->bigIcon : Sprite();
  }
  if (detail->type == ShopItemType::Chest) {
    const auto chest = ChestAsset::Ins()->Find(detail->contentId);
    return chest ? chest->icon : Sprite();
  }
  const auto item = SoldItem();
  return item ? item->icon : Sprite();
}

Template ShopItem::ItemTemplate() const {
  const auto item = SoldItem();
  return item ? item->ViewTemplate() : Template();
}

void ShopItem::AddQuantity(int amount) {
  // Unlimited stock is not counted, so no update is sent either.
  if (quantity == kUnlimited) return;
  // Holding a reference keeps this object alive until the handlers have returned.
  const auto self = weak_from_this().lock();  // A good that sells out may be taken off its shop in this call.
  AddToCount(quantity, amount);
  OnUpdated(*this);
}

}  // namespace korvel
