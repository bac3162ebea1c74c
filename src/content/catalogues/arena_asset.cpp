/*
 * Copies season pass levels and finds a layer's entry for a level.
 */
#include "content/catalogues/arena_asset.h"

#include "content/layers/layer_asset.h"

namespace korvel {

std::shared_ptr<BattlePassLevel> BattlePassLevel::Clone() const {
  auto copy = std::make_shared<BattlePassLevel>(*this);
  // The copy constructor has only copied the pointers, so both rewards are cloned to keep the
  // levels independent. Neither may be null.
  copy->reward = CloneOf(*reward);
  copy->premiumReward = CloneOf(*premiumReward);
  return copy;
}

std::shared_ptr<BattlePassLevelLayer> ArenaAsset::GetLevelLayer(std::shared_ptr<LayerDetail> layer, int level) const {
  if (layer && layer->arenaLinkedLayer != kNoId) layer = GetLayerById(layer->arenaLinkedLayer);
  return layer && layerEnabled ? FirstWith(layer->battlePassLevels, &BattlePassLevelLayer::level, level) : nullptr;
}

}  // namespace korvel
