/*
 * Chooses between a chest's own content and the active layer's entry for it.
 */
#include "content/catalogues/chest_asset.h"

#include "content/layers/layer_asset.h"

namespace korvel {

std::shared_ptr<ChestContent> ChestAsset::GetActualChestContent(const ChestDetail& chest) const {
  const auto layered = GetChestLayer(GetActiveLayer(), chest);
  return layered ? layered->content : chest.content;
}

std::shared_ptr<ChestLayer> ChestAsset::GetChestLayer(const std::shared_ptr<LayerDetail>& layer,
                                                      const ChestDetail& chest) {
  // Null also when the layer has no entry for this chest, in which case the chest's own content
  // counts.
  return layer && chest.layerEnabled ? FirstWith(layer->chests, &ChestLayer::chestId, chest.id) : nullptr;
}

}  // namespace korvel
