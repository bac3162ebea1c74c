#pragma once

#include "content/rewards/reward_detail.h"

namespace korvel {

class StatProgressGroupDetail;
class UnlockContentDetail;
struct UnlockConditionDetail;

// A milestone of a track.
class ProgressDetail : public BaseData {
 public:
  using BaseData::BaseData;

  std::string ToString() const override;

  std::shared_ptr<StatProgressGroupDetail> Group() const;
  // Null for the last milestone.
  std::shared_ptr<ProgressDetail> Next() const;
  // The progress between this milestone and the next; 0 for the last.
  float StepToNext() const;

  // One entry for each id; null for an id that names nothing.
  const SharedList<UnlockContentDetail>& UnlockContents() const;
  void SetUnlockContents(SharedList<UnlockContentDetail> contents) { _unlockContents = std::move(contents); }
  // Call this after changing `unlockContentIds`.
  void ForgetUnlockContents() { _unlockContents.reset(); }
  std::shared_ptr<UnlockConditionDetail> UnlockCondition() const;
  void SetUnlockCondition(std::shared_ptr<UnlockConditionDetail> condition);
  std::string UnlockConditionName() const;

  std::string displayName;
  Sprite icon;
  int groupId = 0;
  int statValue = 0;  // The level that it stands for.
  bool downgradable = true;
  int requireValue = 0;
  bool unlockContent = false;
  Template customTemplate;
  int unlockConditionId = kNoId;
  std::vector<int> unlockContentIds;
  std::shared_ptr<RewardDetail> reward = EmptyReward();
  std::shared_ptr<RewardDetail> premiumReward = EmptyReward();

 private:
  mutable std::optional<SharedList<UnlockContentDetail>> _unlockContents;
  mutable std::weak_ptr<StatProgressGroupDetail> _group;
  mutable std::shared_ptr<UnlockConditionDetail> _unlockCondition;

  FIELDS(ProgressDetail, (BaseData), displayName, icon, groupId, statValue, downgradable, requireValue, unlockContent,
         customTemplate, unlockConditionId, unlockContentIds, reward, premiumReward)
};

}  // namespace korvel
