#pragma once

#include "content/rewards/consumed_rewards.h"
#include "economy/common/catalogue_records.h"
#include "economy/quests/achievement.h"
#include "playerdata/records/base_user_data_group.h"
#include "playerdata/records/local_data.h"

namespace korvel {

// The player's achievements, kept on the device. A claim notifies the scope of the group's id.
class UserAchievement : public CatalogueRecords<
                            BaseUserDataGroup<Achievement, AchievementDetail, AchievementGroup, AchievementGroupDetail>,
                            AchievementAsset, AchievementDetail, AchievementGroupDetail> {
 public:
  static UserAchievement& Ins() { return LocalData::Get<UserAchievement>(); }

  bool HaveAchievementReward(int groupId);
  void Claim(std::shared_ptr<Achievement> achievement);

  Event<Achievement&> onAchievementAdded;
  Event<Achievement&> onAchievementRemoved;
  Event<Achievement&, const ConsumedRewards&> onAchievementClaimed;

 protected:
  bool CanCreateData(const AchievementDetail& detail, const AchievementGroup& group) const override;
  std::shared_ptr<Achievement> CreateNew(const AchievementDetail& detail) override;
  std::shared_ptr<AchievementGroup> CreateNewGroup(const AchievementGroupDetail& groupDetail) override;

 private:
  // So that one which was removed on its claim does not come back.
  std::vector<int> claimedIds;

  FIELDS(UserAchievement, (CatalogueRecords), claimedIds)
};

}  // namespace korvel
