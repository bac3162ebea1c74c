/*
 * Picks a group's layer for a stat value, and creates or deletes groups by their stat, whose id
 * serves as the group id.
 */
#include "content/layers/layer_asset.h"

#include <ranges>

#include "core/collections/list_ext.h"

namespace korvel {
namespace {

const StatDefinition& Required(const std::shared_ptr<StatDefinition>& stat) {
  if (!stat) throw NullReferenceError("Stat is null");
  return *stat;
}

}  // namespace

std::shared_ptr<LayerDetail> LayerAsset::FindLayerByRequireValue(int groupId, int value) {
  // Searches from the back: with required values 0, 10, 50 in that order, a value of 20 gives the
  // layer at 10. Null if none is reached.
  return ListExt::Find(GetOrCreate(groupId) | std::views::reverse,
                       [value](const auto& layer) { return layer->requireValue <= value; });
}

void LayerAsset::CreateGroup(const std::shared_ptr<StatDefinition>& stat) {
  AddGroup(std::make_shared<LayerGroup>(Required(stat)));
}

void LayerAsset::DeleteGroup(const std::shared_ptr<StatDefinition>& stat) { RemoveGroup(Required(stat).id); }

}  // namespace korvel
