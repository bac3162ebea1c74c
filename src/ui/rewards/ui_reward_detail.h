#pragma once

#include "content/rewards/reward_detail.h"
#include "ui/lists/ui_list_container.h"
#include "ui/rewards/ui_reward.h"

namespace korvel {

// The rewards of a bundle, one UIReward each, below its own node.
class UIRewardDetail : public Component {
 public:
  const std::shared_ptr<RewardDetail>& GetRewardDetail() const { return rewardDetail; }
  // Hidden ones too.
  std::vector<Ref<UIReward>> UIRewards() const { return GetNode().GetAllInChildren<UIReward>(Inactive::Include); }

  virtual void SetData(const std::shared_ptr<RewardDetail>& bundle);
  virtual void SetData(const SharedList<RewardObject>& rewards) { SetData(std::make_shared<RewardDetail>(rewards)); }

 private:
  UIListContainer<std::shared_ptr<RewardObject>, UIReward> listContainer;
  std::shared_ptr<RewardDetail> rewardDetail;

  FIELDS(UIRewardDetail, (Component), listContainer)
};

}  // namespace korvel
