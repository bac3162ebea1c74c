/*
 * Checks that layers and the catalogues they adjust agree with each other. CheckLayers first makes
 * sure that the layered catalogues name a layer group that exists, then takes the layers one by
 * one and passes each to CheckLadder, CheckSales and CheckRewards. Those look up the ids that a
 * layer names in the catalogue concerned, and check the bundles that the layer brings.
 */
#include "content/catalogues/arena_asset.h"
#include "content/catalogues/iap_package_asset.h"
#include "content/catalogues/online_reward_asset.h"
#include "content/catalogues/quest_asset.h"
#include "content/check/rules.h"
#include "content/layers/layer_asset.h"

namespace korvel {
namespace {

void CheckLayered(const Place& place, const Layered& catalogue) {
  // A catalogue with layers switched off may name a group that does not exist.
  place["layerGroupId"].Expect(!catalogue.layerEnabled || LayerAsset::Ins()->FindGroup(catalogue.layerGroupId),
                               "there is no layer group {}", catalogue.layerGroupId);
}

void CheckLink(const Place& place, const LayerDetail& layer, int linkedId) {
  // kNoId means no link. The search stays within the layer's own group, so a link to a layer of
  // another group is reported as well.
  place.Expect(linkedId == kNoId || LayerAsset::Ins()->FindLayer(layer.groupId, linkedId),
               "there is no layer {} in its group", linkedId);
}

// Checks in both directions. With the ladder steps 11, 12 and 13, a layer that lists 11, 13 and 14
// is told that there is no step 14 and that it lacks step 12.
void CheckLadder(ContentCheck& check, const Place& place, const LayerDetail& layer) {
  const OnlineRewardAsset& ladder = *OnlineRewardAsset::Ins();
  place.Each(layer.onlineRewards, [&](const Place& at, const OnlineRewardLayer& step) {
    at.Expect(ladder.Find(step.onlineRewardId) != nullptr, "there is no step {}", step.onlineRewardId);
    CheckLadderBundles(check, at["rewards"], step.rewards);
  });
  // Only layers of the group that the ladder uses must cover every step; others may list a few or
  // none.
  if (!ladder.layerEnabled || ladder.layerGroupId != layer.groupId) return;
  for (const auto& step : ladder.onlineRewards) {
    place.Expect(FirstWith(layer.onlineRewards, &OnlineRewardLayer::onlineRewardId, step->id) != nullptr,
                 "it lacks the step {}", step->id);
  }
}

void CheckSales(const Place& place, const LayerDetail& layer) {
  place["shops"].Each(layer.shops, [](const Place& at, const ShopLayer& shop) {
    at.Expect(ShopAsset::Ins()->FindShop(shop.shopId) != nullptr, "there is no shop {}", shop.shopId);
    at["shopItems"].Each(shop.shopItems, CheckGood);
  });
  place["iapPackageGroups"].Each(
      layer.iapPackageGroups, [&](const Place& groupPlace, const IAPPackageGroupLayer& group) {
        CheckLink(groupPlace["iapLinkedLayer"], layer, group.iapLinkedLayer);
        groupPlace["packages"].Each(group.packages, [&](const Place& at, const IAPPackageLayer& entry) {
          const auto package = entry.IAPPackage();
          // A package that exists but belongs to another group fails too.
          at.Expect(package && package->groupId == group.groupId, "there is no package {} in this group",
                    entry.iapPackageId);
          CheckBundles(at["rewards"], entry.rewards);
        });
      });
}

void CheckRewards(const Place& place, const LayerDetail& layer) {
  place["chests"].Each(layer.chests, [](const Place& at, const ChestLayer& chest) {
    ContentCheck::Chest(at["chestId"], chest.chestId);
    ContentCheck::Contents(at["content"], *chest.content);
  });
  place["questGroups"].Each(layer.questGroups, [](const Place& groupPlace, const QuestGroupLayer& group) {
    groupPlace["quests"].Each(group.quests, [&](const Place& at, const QuestLayer& entry) {
      const auto quest = QuestAsset::Ins()->Find(entry.questId);
      // The quest must be in the group whose layer lists it, not just exist.
      at.Expect(quest && quest->groupId == group.groupId, "there is no quest {} in this group", entry.questId);
      ContentCheck::OptionalReward(at["reward"], *entry.reward);
    });
  });
  CheckLink(place["arenaLinkedLayer"], layer, layer.arenaLinkedLayer);
  place["battlePassLevels"].Each(layer.battlePassLevels, [](const Place& at, const BattlePassLevelLayer& level) {
    at.Expect(ArenaAsset::Ins()->FindLevel(level.level) != nullptr, "there is no level {}", level.level);
    ContentCheck::Reward(at["reward"], *level.reward);
    ContentCheck::OptionalReward(at["premiumReward"], *level.premiumReward);
  });
}

}  // namespace

void CheckLayers(ContentCheck& check) {
  CheckLayered(check.At("ArenaAsset"), *ArenaAsset::Ins());
  CheckLayered(check.At("ChestAsset"), *ChestAsset::Ins());
  CheckLayered(check.At("IAPPackageAsset"), *IAPPackageAsset::Ins());
  CheckLayered(check.At("OnlineRewardAsset"), *OnlineRewardAsset::Ins());
  CheckLayered(check.At("QuestAsset"), *QuestAsset::Ins());
  CheckLayered(check.At("ShopAsset"), *ShopAsset::Ins());

  const Place place = check.At("LayerAsset");
  // The last `requireValue` seen in each group, so layers of different groups may be mixed in the
  // list.
  std::map<int, int> lastRequired;
  place["groups"].Each(LayerAsset::Ins()->Groups(), CheckStatGroup);
  place["datas"].Each(LayerAsset::Ins()->Layers(), [&](const Place& at, const LayerDetail& layer) {
    check.UniqueId(at, layer.id);
    at["groupId"].Expect(LayerAsset::Ins()->FindGroup(layer.groupId) != nullptr, "there is no layer group {}",
                         layer.groupId);
    // The first layer of a group passes with any value, as there is nothing to compare. After that
    // the values must rise strictly: of 0, 10, 10 the last one fails.
    const bool ascends = !lastRequired.contains(layer.groupId) || lastRequired[layer.groupId] < layer.requireValue;
    at["requireValue"].Expect(ascends, "the layers of a group must ascend");
    // Stored even after a fault, so the next layer is measured against its direct forerunner: in
    // 0, 20, 10, 15 only the 10 is reported.
    lastRequired[layer.groupId] = layer.requireValue;
    CheckLadder(check, at["onlineRewards"], layer);
    CheckSales(at, layer);
    CheckRewards(at, layer);
  });
}

}  // namespace korvel
