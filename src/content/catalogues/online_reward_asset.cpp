/*
 * Finds one bundle in two stages, the step by its id and then the bundle within that step, in the
 * catalogue's own ladder or in a layer's.
 */
#include "content/catalogues/online_reward_asset.h"

#include "content/layers/layer_asset.h"

namespace korvel {

std::shared_ptr<RewardDetail> OnlineRewardAsset::FindReward(int stepId, int rewardId) const {
  const auto step = Find(stepId);
  return step ? FirstWithId(step->rewards, rewardId) : nullptr;
}

std::shared_ptr<RewardDetail> OnlineRewardAsset::FindReward(const std::shared_ptr<LayerDetail>& layer, int stepId,
                                                            int rewardId) {
  // A null layer throws, while a step that is not found gives null.
  if (!layer) throw NullReferenceError("Layer is null");
  const auto entry = FirstWith(layer->onlineRewards, &OnlineRewardLayer::onlineRewardId, stepId);
  return entry ? FirstWithId(entry->rewards, rewardId) : nullptr;
}

}  // namespace korvel
