#pragma once

#include "content/base/base_group_asset.h"
#include "content/catalogues/iap_trigger.h"
#include "content/catalogues/refresh_config.h"
#include "content/layers/layered.h"
#include "content/rewards/reward_detail.h"
#include "platform/store/product_type.h"

namespace korvel {

struct IAPPackageGroupLayer;

// Something that the store sells for money.
struct IAPPackage : BaseData {
  IAPPackage() = default;
  IAPPackage(std::string name, int groupId) : BaseData(std::move(name)), groupId(groupId), rewards{EmptyReward()} {}

  // The id under which this build's store knows it.
  const std::string& ProductId() const;
  std::string ToString() const override { return name + " - " + productId; }

  int groupId = 0;
  std::string productId;
  std::string androidProductId;
  std::string iosProductId;
  float effectiveValue = 0;
  Sprite icon;
  std::string displayName;
  std::string description;
  Template customTemplate;
  platform::ProductType type = platform::ProductType::Consumable;
  int quantity = -1;  // The stock; -1 is unlimited.
  bool activeOnLoad = true;
  bool free = false;
  bool promotedOnActive = false;
  bool randomOnActive = false;  // Random items are drawn when it is offered, not when it is bought.
  bool showAlways = false;
  std::string promotionProductId;
  std::string promotionTitle;
  std::string promotionDescription;
  Sprite promotionIcon;
  int promotionDuration = 300;  // Minutes.
  Sprite decorBackground;
  std::string decorContent;
  int saleOff = 0;
  bool useMultiRewards = false;  // One of the bundles is drawn; otherwise the first counts.
  SharedList<RewardDetail> rewards;
  std::string trackingId;

  FIELDS(IAPPackage, (BaseData), groupId, productId, androidProductId, iosProductId, effectiveValue, icon, displayName,
         description, customTemplate, type, quantity, activeOnLoad, free, promotedOnActive, randomOnActive, showAlways,
         promotionProductId, promotionTitle, promotionDescription, promotionIcon, promotionDuration, decorBackground,
         decorContent, saleOff, useMultiRewards, rewards, trackingId)
};

struct IAPPackageGroup : BaseData {
  using BaseData::BaseData;

  bool x2FirstBuy = false;
  RefreshConfig refreshConfig;
  bool layerEnabled = false;
  bool sync = false;

  FIELDS(IAPPackageGroup, (BaseData), x2FirstBuy, refreshConfig, layerEnabled, sync)
};

class IAPPackageAsset : public BaseGroupAsset<IAPPackageAsset, IAPPackage, IAPPackageGroup>, public Layered {
 public:
  int GetGroupId(const IAPPackage& package) const override { return package.groupId; }

  SharedList<IAPPackage> Packages() const { return Datas(); }
  using BaseGroupAsset::Find;
  // By its own product id or that of its promotion.
  std::shared_ptr<IAPPackage> Find(std::string_view productId) const;
  // Follows one link to another layer, and no more.
  std::shared_ptr<IAPPackageGroupLayer> GetIAPGroupLayer(int layerId, int groupId) const;

  SharedList<IAPTrigger> triggers;

  FIELDS(IAPPackageAsset, (BaseGroupAsset, Layered), triggers)
};

}  // namespace korvel
