#pragma once

#include "content/definitions/stat_group.h"
#include "content/layers/layer_overrides.h"

namespace korvel {

// The layers that one stat chooses among. The switches and lists only tell an author what they override.
struct LayerGroup : StatGroup {
  using StatGroup::StatGroup;

  bool overrideQuest = false;
  bool overrideOnlineReward = false;
  bool overrideChest = false;
  bool overrideShop = false;
  bool overrideIAPOffer = false;
  bool overrideBattlePass = false;
  std::vector<int> shopIds;
  std::vector<int> questGroupIds;
  std::vector<int> packageGroupIds;

  FIELDS(LayerGroup, (StatGroup), overrideQuest, overrideOnlineReward, overrideChest, overrideShop, overrideIAPOffer,
         overrideBattlePass, shopIds, questGroupIds, packageGroupIds)
};

// A variant of the content that takes over once a stat has reached a value.
struct LayerDetail : BaseData {
  using BaseData::BaseData;

  int groupId = 0;
  int requireValue = 0;
  int onlineRewardLinkedLayer = kNoId;
  SharedList<OnlineRewardLayer> onlineRewards;
  SharedList<ChestLayer> chests;
  SharedList<QuestGroupLayer> questGroups;
  SharedList<ShopLayer> shops;
  SharedList<IAPPackageGroupLayer> iapPackageGroups;
  int arenaLinkedLayer = kNoId;  // Use that layer's pass levels instead.
  SharedList<BattlePassLevelLayer> battlePassLevels;

  FIELDS(LayerDetail, (BaseData), groupId, requireValue, onlineRewardLinkedLayer, onlineRewards, chests, questGroups,
         shops, iapPackageGroups, arenaLinkedLayer, battlePassLevels)
};

class LayerAsset : public BaseGroupAsset<LayerAsset, LayerDetail, LayerGroup> {
 public:
  int GetGroupId(const LayerDetail& layer) const override { return layer.groupId; }

  SharedList<LayerDetail> Layers() const { return Datas(); }
  std::shared_ptr<LayerDetail> FindLayer(int groupId, int layerId) {
    return FirstWithId(GetOrCreate(groupId), layerId);
  }
  // The last layer that the value has reached, which need not be the highest.
  std::shared_ptr<LayerDetail> FindLayerByRequireValue(int groupId, int value);

  void CreateGroup(const std::shared_ptr<StatDefinition>& stat);
  void DeleteGroup(const std::shared_ptr<StatDefinition>& stat);

  FIELDS(LayerAsset, (BaseGroupAsset))
};

}  // namespace korvel
