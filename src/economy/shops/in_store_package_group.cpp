/*
 * Finds a store group's catalogue entry and picks a package's bundles by the layer last stored
 * with UpdateLayer.
 */
#include "economy/shops/in_store_package_group.h"

#include "content/config/global_config.h"
#include "content/layers/layer_overrides.h"

namespace korvel {

std::shared_ptr<IAPPackageGroup> InStorePackageGroup::GetDetail() const {
  return IAPPackageAsset::Ins()->FindGroup(id);
}

bool InStorePackageGroup::UnifyProductId() { return GlobalConfig::Ins()->unifyProductId; }

SharedList<RewardDetail> InStorePackageGroup::GetRewards(const IAPPackage& package) const {
  const auto groupLayer = IAPPackageAsset::Ins()->GetIAPGroupLayer(layerId, id);
  const auto layered =
      groupLayer ? FirstWith(groupLayer->packages, &IAPPackageLayer::iapPackageId, package.id) : nullptr;
  // A layer's entry wins even if its list is empty; the package's own bundles serve only when
  // there is no entry.
  return layered ? layered->rewards : package.rewards;
}

void InStorePackageGroup::UpdateLayer() { layerId = IAPPackageAsset::Ins()->ActiveLayerId(); }

}  // namespace korvel
