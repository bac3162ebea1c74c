/*
 * Finds what a layer holds for a quest group, or null when there is no such layer.
 */
#include "content/catalogues/quest_asset.h"

#include "content/layers/layer_asset.h"

namespace korvel {

std::shared_ptr<QuestGroupLayer> QuestAsset::GetQuestGroupLayer(int layerId, int groupId) const {
  const auto layer = GetLayerById(layerId);
  return layer ? FirstWith(layer->questGroups, &QuestGroupLayer::groupId, groupId) : nullptr;
}

}  // namespace korvel
