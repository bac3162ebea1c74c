/*
 * Defines achievements, the groups they belong to and the singleton catalogue that holds both. The
 * catalogue only tells its base class which group an achievement names; the base does the indexing
 * and the sorting into buckets.
 */
#pragma once

#include "content/base/base_group_asset.h"
#include "content/definitions/requirements.h"
#include "content/rewards/reward_detail.h"

namespace korvel {

struct AchievementDetail : BaseData {
  AchievementDetail() = default;
  AchievementDetail(std::string name, int groupId) : BaseData(std::move(name)), groupId(groupId) {}

  // Must be the id of an existing group, or a rebuild puts the achievement in no bucket. Changing
  // it later does not move the entry until the buckets are rebuilt.
  int groupId = 0;
  int priority = 0;
  std::string description;
  Sprite icon;
  bool removeOnClaimed = true;
  std::shared_ptr<RewardDetail> reward = EmptyReward();
  StatRequireDetail require;

  FIELDS(AchievementDetail, (BaseData), groupId, priority, description, icon, removeOnClaimed, reward, require)
};

struct AchievementGroupDetail : BaseData {
  using BaseData::BaseData;

  int priority = 0;
  std::string description;
  Sprite icon;
  bool removeOnClaimed = true;
  // Starts as null, unlike an achievement's reward, so test it before use.
  std::shared_ptr<RewardDetail> reward;

  FIELDS(AchievementGroupDetail, (BaseData), priority, description, icon, removeOnClaimed, reward)
};

class AchievementAsset : public BaseGroupAsset<AchievementAsset, AchievementDetail, AchievementGroupDetail> {
 public:
  int GetGroupId(const AchievementDetail& achievement) const override { return achievement.groupId; }

  SharedList<AchievementDetail> Achievements() const { return Datas(); }

  FIELDS(AchievementAsset, (BaseGroupAsset))
};

}  // namespace korvel
