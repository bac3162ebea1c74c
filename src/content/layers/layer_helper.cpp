/*
 * Remembers the layer each stat has selected. UpdateActiveLayer computes it from the player's
 * value, and GetActiveLayer only reads the result.
 */
#include "content/layers/layer_helper.h"

#include "content/layers/layer_asset.h"
#include "content/player_hooks.h"

namespace korvel::LayerHelper {
namespace {

const WorldLocal<std::map<int, std::shared_ptr<LayerDetail>>> activeLayers;

}  // namespace

std::shared_ptr<LayerDetail> GetActiveLayer(int statId) {
  // Uses find rather than indexing, so asking adds no entry. Null means either never updated or no
  // layer reached.
  const auto found = activeLayers->find(statId);
  return found == activeLayers->end() ? nullptr : found->second;
}

void UpdateActiveLayer(int statId) {
  (*activeLayers)[statId] = LayerAsset::Ins()->FindLayerByRequireValue(statId, PlayerHooks::stat(statId).AsInt());
}

const SharedList<RewardDetail>* GetRewards(const std::vector<LayerRewardList>& lists, int layerId) {
  // The first list for the layer wins; the returned pointer aims into `lists` and is valid only as
  // long as that vector is unchanged.
  const auto found = std::ranges::find(lists, layerId, &LayerRewardList::layerId);
  return found == lists.end() ? nullptr : &found->rewards;
}

}  // namespace korvel::LayerHelper
