/*
 * Holds advert offers in groups: an offer names its group by `groupId`, which GetGroupId hands to
 * BaseGroupAsset, and the group carries the refresh settings that its offers share.
 */
#pragma once

#include "content/base/base_group_asset.h"
#include "content/catalogues/refresh_config.h"
#include "content/rewards/reward_detail.h"

namespace korvel {

// An offer that is paid for by watching adverts.
struct RewardedAdConfig : BaseData {
  RewardedAdConfig() = default;
  RewardedAdConfig(std::string name, int groupId) : BaseData(std::move(name)), groupId(groupId) {}

  int groupId = 0;
  Sprite icon;
  std::string displayName;
  int watchRequire = 0;
  std::shared_ptr<RewardDetail> reward = EmptyReward();

  FIELDS(RewardedAdConfig, (BaseData), groupId, icon, displayName, watchRequire, reward)
};

struct RewardedAdGroup : BaseData {
  using BaseData::BaseData;

  // Starts switched off, without a limit and with a period of one day, as the defaults of
  // RefreshConfig have it.
  RefreshConfig refreshConfig;

  FIELDS(RewardedAdGroup, (BaseData), refreshConfig)
};

class RewardedAdAsset : public BaseGroupAsset<RewardedAdAsset, RewardedAdConfig, RewardedAdGroup> {
 public:
  int GetGroupId(const RewardedAdConfig& offer) const override { return offer.groupId; }

  FIELDS(RewardedAdAsset, (BaseGroupAsset))
};

}  // namespace korvel
