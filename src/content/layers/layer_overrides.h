/*
 * Holds the records that stand in for chests, quests, shops, packages, pass levels and online
 * rewards within a layer. Each names its base content by id, or by level number for the pass, and
 * carries its own content or rewards. Group records nest the records of their members, so a layer
 * can be read without walking the base catalogues.
 */
#pragma once

#include "content/catalogues/chest_asset.h"
#include "content/catalogues/shop_asset.h"

// What a layer puts in place of the base content. Each can start as a copy of that content, whose bundles and goods
// then have ids of their own.
namespace korvel {

// Declarations are enough for these, as their constructors are defined in the .cpp. Chests and
// shops are read by inline constructors here, so their headers are included.
struct BattlePassLevel;
struct IAPPackage;
struct IAPPackageGroup;
struct OnlineRewardDetail;
struct QuestDetail;
struct QuestGroupDetail;

struct ChestLayer : Cloneable {
  ChestLayer() = default;
  // The chest must have content, because Clone is called through the pointer at once.
  explicit ChestLayer(const ChestDetail& chest) : chestId(chest.id), content(chest.content->Clone()) {}

  int chestId = 0;
  // Gives a default-built layer content of its own to edit. The copying constructor sets the
  // member itself, so this initialiser does not run there.
  std::shared_ptr<ChestContent> content = std::make_shared<ChestContent>();

  FIELDS(ChestLayer, (Cloneable), chestId, content)
};

struct QuestLayer : Cloneable {
  QuestLayer() = default;
  explicit QuestLayer(const QuestDetail& quest);

  // A copy made at construction; renaming the quest later does not change it, while `questId`
  // keeps the link.
  std::string name;
  int questId = 0;
  std::shared_ptr<RewardDetail> reward = EmptyReward();

  FIELDS(QuestLayer, (Cloneable), name, questId, reward)
};

struct QuestGroupLayer : Cloneable {
  QuestGroupLayer() = default;
  // The group supplies just its name and id. Its quests come from the caller, and their order is
  // kept.
  QuestGroupLayer(const QuestGroupDetail& group, const SharedList<QuestDetail>& groupQuests);

  std::string name;
  int groupId = 0;
  SharedList<QuestLayer> quests;

  FIELDS(QuestGroupLayer, (Cloneable), name, groupId, quests)
};

struct ShopLayer : Cloneable {
  ShopLayer() = default;
  // The caller must pass the items that belong to this shop; they are cloned, so changing a price
  // here leaves the base item as it was.
  ShopLayer(const ShopDetail& shop, const SharedList<ShopItemDetail>& items)
      : name(shop.name), shopId(shop.id), shopItems(CloneAll(items)) {}

  std::string name;
  int shopId = 0;
  SharedList<ShopItemDetail> shopItems;

  FIELDS(ShopLayer, (Cloneable), name, shopId, shopItems)
};

struct IAPPackageLayer : Cloneable {
  IAPPackageLayer() = default;
  explicit IAPPackageLayer(const korvel::IAPPackage& package);

  // Has the same name as the type it returns, hence the korvel:: wherever this class means the
  // type.
  std::shared_ptr<korvel::IAPPackage> IAPPackage() const;

  std::string name;
  int iapPackageId = 0;
  SharedList<RewardDetail> rewards;

  FIELDS(IAPPackageLayer, (Cloneable), name, iapPackageId, rewards)
};

struct IAPPackageGroupLayer : Cloneable {
  IAPPackageGroupLayer() = default;
  IAPPackageGroupLayer(const IAPPackageGroup& group, const SharedList<IAPPackage>& groupPackages);

  std::string name;
  int groupId = 0;
  // Starts as kNoId, so a new entry has no link and uses its own packages.
  int iapLinkedLayer = kNoId;  // Use that layer's entry for this group instead.
  SharedList<IAPPackageLayer> packages;

  FIELDS(IAPPackageGroupLayer, (Cloneable), name, groupId, iapLinkedLayer, packages)
};

struct BattlePassLevelLayer : Cloneable {
  BattlePassLevelLayer() = default;
  explicit BattlePassLevelLayer(const BattlePassLevel& base);

  // The key to the base level; there is no separate id.
  int level = 0;
  std::shared_ptr<RewardDetail> reward = EmptyReward();
  std::shared_ptr<RewardDetail> premiumReward = EmptyReward();

  FIELDS(BattlePassLevelLayer, (Cloneable), level, reward, premiumReward)
};

// Carries no name, so the id alone ties it to its base step.
struct OnlineRewardLayer : Cloneable {
  OnlineRewardLayer() = default;
  explicit OnlineRewardLayer(const OnlineRewardDetail& step);

  int onlineRewardId = 0;
  SharedList<RewardDetail> rewards;

  FIELDS(OnlineRewardLayer, (Cloneable), onlineRewardId, rewards)
};

}  // namespace korvel
