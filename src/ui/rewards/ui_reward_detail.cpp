/*
 * Lists the rewards of a bundle below its own node; a null bundle empties the list.
 */
#include "ui/rewards/ui_reward_detail.h"

namespace korvel {

void UIRewardDetail::SetData(const std::shared_ptr<RewardDetail>& bundle) {
  rewardDetail = bundle;
  listContainer.SetList(&GetNode(), bundle ? bundle->Rewards() : SharedList<RewardObject>());
}

}  // namespace korvel
