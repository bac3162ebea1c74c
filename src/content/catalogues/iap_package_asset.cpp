/*
 * Picks the product id a package is sold under, and finds packages by such an id and layer entries
 * by group.
 */
#include "content/catalogues/iap_package_asset.h"

#include "content/config/global_config.h"
#include "content/layers/layer_asset.h"
#include "core/collections/list_ext.h"

namespace korvel {

const std::string& IAPPackage::ProductId() const {
  return GlobalConfig::Ins()->unifyProductId ? productId : androidProductId;
}

std::shared_ptr<IAPPackage> IAPPackageAsset::Find(std::string_view productId) const {
  return ListExt::Find(datas, [productId](const auto& package) {
    // Matching the promotion's id as well leads from a promoted product back to its package.
    return package->ProductId() == productId || package->promotionProductId == productId;
  });
}

std::shared_ptr<IAPPackageGroupLayer> IAPPackageAsset::GetIAPGroupLayer(int layerId, int groupId) const {
  const auto entryOf = [&](int id) {
    const auto layer = GetLayerById(id);
    return layer ? FirstWith(layer->iapPackageGroups, &IAPPackageGroupLayer::groupId, groupId) : nullptr;
  };
  const auto entry = entryOf(layerId);
  // The link belongs to the group's entry, not to the layer. If the linked layer has no entry for
  // the group the result is null, not the entry that held the link.
  return entry && entry->iapLinkedLayer != kNoId ? entryOf(entry->iapLinkedLayer) : entry;
}

}  // namespace korvel
