/*
 * Resolves a shop's definition and layer, and removes shops together with their definitions.
 */
#include "content/catalogues/shop_asset.h"

#include "content/layers/layer_asset.h"

namespace korvel {

std::shared_ptr<ShopDefinition> ShopDetail::GetDefinition(int shopDefinitionId) const {
  return ShopAsset::Ins()->FindShopDefinition(shopDefinitionId);
}

std::string ShopDetail::ToString() const {
  const auto definition = Definition();
  return definition ? definition->name : name;
}

ShopItemType ShopDetail::ItemType() const {
  const auto definition = Definition();
  return definition ? definition->type : ShopItemType::All;
}

std::shared_ptr<ShopDetail> ShopAsset::FindShop(const ShopDefinition& definition) const {
  return FirstWith(groups, &ShopDetail::definitionId, definition.id);
}

std::shared_ptr<ShopLayer> ShopAsset::GetShopLayer(const std::shared_ptr<LayerDetail>& layer, const ShopDetail& shop) {
  // A shop without `layerEnabled` gets null even if the layer lists it.
  return layer && shop.layerEnabled ? FirstWith(layer->shops, &ShopLayer::shopId, shop.id) : nullptr;
}

void ShopAsset::RemoveShop(const ShopDetail& shop) {
  // The definition goes first, since `shop` may not outlive RemoveGroup unless the caller holds
  // it.
  RemoveFirst(shopDefinitions, FindShopDefinition(shop.definitionId));
  RemoveGroup(shop.id);
}

void ShopAsset::RemoveShop(const ShopDefinition& definition) {
  // The local pointer keeps the shop alive until the other overload is done with it.
  if (const auto shop = FindShop(definition)) RemoveShop(*shop);
}

}  // namespace korvel
