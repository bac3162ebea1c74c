/*
 * Turns a catalogue's layer settings into a layer; the switch is tested before any lookup, so with
 * layers off the answer is null, and the id kNoId, whatever the group id holds.
 */
#include "content/layers/layered.h"

#include "content/layers/layer_asset.h"
#include "content/layers/layer_helper.h"

namespace korvel {

std::shared_ptr<LayerDetail> Layered::GetActiveLayer() const {
  return layerEnabled ? LayerHelper::GetActiveLayer(layerGroupId) : nullptr;
}

std::shared_ptr<LayerDetail> Layered::GetLayerById(int layerId) const {
  return layerEnabled && layerGroupId != kNoId ? LayerAsset::Ins()->FindLayer(layerGroupId, layerId) : nullptr;
}

int Layered::ActiveLayerId() const {
  const auto layer = GetActiveLayer();
  return layer ? layer->id : kNoId;
}

}  // namespace korvel
