/*
 * Fills layer overrides from base content: ids and names are copied, rewards are cloned so that
 * editing a layer leaves the base alone.
 */
#include "content/layers/layer_overrides.h"

#include "content/catalogues/arena_asset.h"
#include "content/catalogues/iap_package_asset.h"
#include "content/catalogues/online_reward_asset.h"
#include "content/catalogues/quest_asset.h"

namespace korvel {

// The quest must have a reward, since it is dereferenced without a test.
QuestLayer::QuestLayer(const QuestDetail& quest)
    : name(quest.name), questId(quest.id), reward(CloneOf(*quest.reward)) {}

QuestGroupLayer::QuestGroupLayer(const QuestGroupDetail& group, const SharedList<QuestDetail>& groupQuests)
    : name(group.name), groupId(group.id) {
  for (const auto& quest : groupQuests) quests.push_back(std::make_shared<QuestLayer>(*quest));
}

// The parameter type is qualified because the class has a method of the same name, which hides the
// type.
IAPPackageLayer::IAPPackageLayer(const korvel::IAPPackage& package)
    : name(package.name), iapPackageId(package.id), rewards(CloneAll(package.rewards)) {}

// Looks the package up by id on each call, so the layer itself does not own it.
std::shared_ptr<IAPPackage> IAPPackageLayer::IAPPackage() const { return IAPPackageAsset::Ins()->Find(iapPackageId); }

IAPPackageGroupLayer::IAPPackageGroupLayer(const IAPPackageGroup& group, const SharedList<IAPPackage>& groupPackages)
    : name(group.name), groupId(group.id) {
  for (const auto& package : groupPackages) packages.push_back(std::make_shared<IAPPackageLayer>(*package));
}

// Both rewards must be set in the base level, the premium one too.
BattlePassLevelLayer::BattlePassLevelLayer(const BattlePassLevel& base)
    : level(base.level), reward(CloneOf(*base.reward)), premiumReward(CloneOf(*base.premiumReward)) {}

OnlineRewardLayer::OnlineRewardLayer(const OnlineRewardDetail& step)
    : onlineRewardId(step.id), rewards(CloneAll(step.rewards)) {}

}  // namespace korvel
