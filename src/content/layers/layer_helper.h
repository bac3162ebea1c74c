#pragma once

#include "content/rewards/reward_detail.h"

namespace korvel {

struct LayerDetail;

struct LayerRewardDetail : RewardDetail {
  using RewardDetail::RewardDetail;

  int layerId = 0;

  FIELDS(LayerRewardDetail, (RewardDetail), layerId)
};

struct LayerRewardList {
  int layerId = 0;
  SharedList<RewardDetail> rewards;

  FIELDS(LayerRewardList, (), layerId, rewards)
};

// Which layer each stat has made active.
namespace LayerHelper {

std::shared_ptr<LayerDetail> GetActiveLayer(int statId);
// Call this whenever the stat changes.
void UpdateActiveLayer(int statId);
// Null when no list is for that layer.
const SharedList<RewardDetail>* GetRewards(const std::vector<LayerRewardList>& lists, int layerId);

}  // namespace LayerHelper

}  // namespace korvel
