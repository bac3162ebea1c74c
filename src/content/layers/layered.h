#pragma once

#include "content/base/base_data.h"

namespace korvel {

struct LayerDetail;

// The part of a catalogue by which content layers can override it.
struct Layered {
  // Both give null while layers are off.
  std::shared_ptr<LayerDetail> GetActiveLayer() const;
  std::shared_ptr<LayerDetail> GetLayerById(int layerId) const;
  // What a player's record stores: -1 without a layer.
  int ActiveLayerId() const;

  bool layerEnabled = false;
  int layerGroupId = kNoId;  // The stat that picks the layer.

  FIELDS(Layered, (), layerEnabled, layerGroupId)
};

}  // namespace korvel
