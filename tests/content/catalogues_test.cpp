/*
 * Checks what the content catalogues answer once they are loaded from YAML. Except in the bundle
 * test, small replacement assets are authored first and then read through `Ins()`, so the text is
 * in place when the asset loads. Stats and unlocked items come from the pretended player, and
 * random draws from fractions scripted into `Chance()`. Lines within a test depend on earlier
 * ones, because swaps, removals and changed settings act on the same loaded asset.
 */
#include "content/catalogues/arena_asset.h"
#include "content/catalogues/iap_package_asset.h"
#include "content/catalogues/online_reward_asset.h"
#include "content/catalogues/quest_asset.h"
#include "content/config/global_config.h"
#include "content/content_test.h"
#include "content/items/item_asset.h"
#include "content/items/ui_item_detail.h"
#include "content/layers/layer_asset.h"
#include "content/layers/layer_helper.h"
#include "content/progress/stat_progress_asset.h"
#include "content/progress/unlock_content_asset.h"
#include "core/collections/list_ext.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// KNIGHT has to come first: an unmatched name, such as lowercase `cupid`, reads as the first
// enumerator.
enum class Troop { KNIGHT, CUPID };
ENUM_NAMES(Troop, KNIGHT, CUPID)

struct ItemView : UIItemDetail {
  void SetItemDetail(const ItemDetail& item) override { shown = item.id; }
  int shown = 0;
  FIELDS(ItemView, (UIItemDetail))
};

TEST_F(ContentTest, AGroupedCatalogueKeepsItsIndexAndBucketsInStep) {
  Author("QuestAsset", R"(
groups: [{id: 10}, {id: 20}]
datas: [{id: 1, groupId: 20}, {id: 2, groupId: 99}, {id: 3, groupId: 10}, {id: 3, name: later, groupId: 20}])");
  QuestAsset& asset = *QuestAsset::Ins();
  // Quest 3 is authored twice: the later record wins in `Find`, but both stay listed in their
  // groups. Group 99 is not authored, so quest 2 has no bucket.
  EXPECT_EQ(asset.Find(3)->name, "later");
  EXPECT_THAT(Ids(asset.FindByGroup(20)), ElementsAre(1, 3));
  EXPECT_THAT(asset.FindByGroup(99), IsEmpty());

  asset.DoSwap(asset.Find(3), asset.Find(1));
  EXPECT_THAT(Ids(asset.FindByGroup(20)), ElementsAre(3, 1));
  const auto added = std::make_shared<QuestDetail>("new", 10);
  asset.Add(added);
  // This takes quest 1 and the later quest 3 with it. The 3 that remains is the earlier record,
  // from group 10.
  asset.RemoveGroup(20);
  EXPECT_FALSE(asset.Find(1));
  EXPECT_THAT(Ids(asset.Quests()), ElementsAre(2, 3, added->id));
  asset.Remove(added);
  EXPECT_THAT(Ids(asset.FindByGroup(10)), ElementsAre(3));
}

TEST_F(ContentTest, ItemsKnowTheirKindTheirValuesAndTheirView) {
  RegisterClass<ItemView>("ItemView");
  Assets::Override("templates/test/item.yaml", "ItemView: {}");
  Author("ItemAsset", R"(
definitions: [{id: 1, name: Card, capacity: 9, uiTemplate: test/item, stats: [{id: 5, initValue: 2}], enums: [{id: 6, definitionId: 401}]}]
items:
  - {id: 10, name: Cupid, definitionId: 1, enums: [{id: 6, name: CUPID}]}
  - {id: 11, definitionId: 1, enums: [{id: 6, name: cupid}]}
  - {id: 12, definitionId: 2})");
  ItemAsset& asset = *ItemAsset::Ins();
  EXPECT_THAT(Ids(asset.FindByDefinition("Card")), ElementsAre(10, 11));
  EXPECT_FALSE(asset.Find(12));
  EXPECT_EQ(asset.Find(10)->Type<Troop>(6), Troop::CUPID);
  EXPECT_EQ(asset.Find(11)->Type<Troop>(6), Troop::KNIGHT);

  const ItemDetail made(*asset.FindDefinition(1));
  EXPECT_EQ(made.capacity, 9);
  EXPECT_EQ(made.Stat(5)->value, 2);
  EXPECT_EQ(made.EnumDetail(6)->name, "KNIGHT");

  // The view is reused while it lives. After `DestroyNow` the next call has to build a new one and
  // hand it the item again, which `shown` proves by holding 10.
  const Ref<Node> view = asset.Find(10)->UITemplate();
  EXPECT_EQ(view->name, "Cupid");
  EXPECT_EQ(asset.Find(10)->UITemplate(), view);
  view->DestroyNow();
  EXPECT_EQ(asset.Find(10)->UITemplate()->Get<ItemView>()->shown, 10);
}

TEST_F(ContentTest, RandomTablesDrawUnlockedItemsByWeight) {
  Author("ItemAsset", R"(
itemRandoms:
  - {id: 1, randoms: [{contentId: 20, weight: 30}, {contentId: 30}, {contentId: 10, weight: 10}]}
  - {id: 2, randoms: [{type: SubRandom, contentId: 1, weight: 0}]}
  - {id: 3, randoms: [{contentId: 30}]}
  - {id: 4, randoms: [{type: SubRandom, contentId: 77}]})");
  Local<Player>().unlockedItems = {10, 20};
  // Item 30 is locked, so the weights sum to 10 + 30 = 40, and item 10 takes the first span
  // although it is authored last. A fraction of 0.24 gives 9.6, inside that span, while 0.25 gives
  // exactly 10 and belongs to item 20. A fraction of 1.0 gives 40, past both spans, and falls back
  // to the first entry.
  for (const auto& [fraction, item] : {std::pair{0.24, 10}, {0.25, 20}, {0.99, 20}, {1.0, 10}}) {
    Chance().Script({fraction});
    EXPECT_EQ(ItemAsset::Ins()->DrawFrom(1)->contentId, item) << fraction;
  }
  // Table 2 uses up the 0. Its weight of 0 leaves no span to hit, so its entry is taken as the
  // fallback and leads into table 1, where 0.5 of 40 lands on item 20.
  Chance().Script({0, 0.5});
  EXPECT_EQ(ItemAsset::Ins()->DrawFrom(2)->contentId, 20) << "the fallback is resolved too";
  // Table 3 holds just a locked item, table 4 points to a table that is not authored, and table 5
  // does not exist.
  for (const int table : {3, 4, 5}) EXPECT_FALSE(ItemAsset::Ins()->DrawFrom(table));
}

TEST_F(ContentTest, ABundleShowsItsRewardsInOrderAndClonesDeeply) {
  const auto bundle = Parse<RewardDetail>(R"(
id: 7
stats: [{contentId: 201, value: 25}]
items: [{contentId: 1001}]
currencies: [{contentId: 101, amount: [1, 5], useRange: true}]
chests: [{contentId: 1201}])");
  const auto& shown = bundle.Rewards();
  EXPECT_THAT(ListExt::Map(shown, &RewardObject::AmountString), ElementsAre("1", "1~5", "1", "25"));
  EXPECT_THAT(ListExt::Map(shown, &RewardObject::DisplayName),
              ElementsAre("TXT_CHEST_WOODEN", "Diamond", "TXT_FRAGMENT_KNIGHT", ""));
  EXPECT_EQ(shown[1]->Icon().Key(), "icons/diamond");
  Chance().Script({1});
  EXPECT_TRUE(bundle.items[0]->RandomAbilityAdd()) << "a certain item survives the highest draw";

  const auto copy = CloneOf(bundle);
  // Entries of `Rewards()` refer to the same objects as the typed lists, so this edit shows in
  // `copy->currencies`, while the original bundle keeps 101.
  copy->Rewards()[1]->currency->contentId = 102;
  EXPECT_NE(copy->id, 7);
  EXPECT_EQ(copy->currencies[0]->contentId, 102);
  EXPECT_EQ(bundle.currencies[0]->contentId, 101);
  // The null and the plain `BaseReward` are dropped, and the stat reward is shared, not copied.
  const RewardDetail sorted(SharedList<BaseReward>{bundle.stats[0], nullptr, std::make_shared<BaseReward>()});
  EXPECT_EQ(sorted.Rewards().at(0)->stat, bundle.stats[0]);
  EXPECT_EQ(sorted.Rewards().size(), 1u);
}

TEST_F(ContentTest, TheLastLayerReachedOverridesAndLinksRedirectOnce) {
  Author("LayerAsset", R"(
groups: [{id: 5, statId: 5}]
datas:
  - {id: 1, groupId: 5, requireValue: 10, arenaLinkedLayer: 2, iapPackageGroups: [{groupId: 9, iapLinkedLayer: 2}]}
  - {id: 2, groupId: 5, requireValue: 100, arenaLinkedLayer: 3, battlePassLevels: [{level: 4}],
     iapPackageGroups: [{name: linked, groupId: 9, iapLinkedLayer: 3}]}
  - {id: 3, groupId: 5, requireValue: 50, chests: [{chestId: 7, content: {items: [{}]}}, {chestId: 8, content: {items: [{}]}}]})");
  const std::string layered = "layerEnabled: true\nlayerGroupId: 5\n";
  Author("ChestAsset", layered + "chests: [{id: 7, layerEnabled: true}, {id: 8}]");
  Author("ArenaAsset", layered);
  Author("IAPPackageAsset", layered);
  const ChestAsset& chests = *ChestAsset::Ins();
  // At 120 all three layers are reached, and layer 3 wins because it is authored last, although
  // layer 2 requires more. Meeting the requirement exactly is enough, as 10 shows. The value 120
  // has to come last, since the chest checks below need layer 3 active.
  for (const auto& [value, layerId] : {std::pair<StatValue, int>{10, 1}, {9.9f, -1}, {120, 3}}) {
    Local<Player>().stats[5] = value;
    LayerHelper::UpdateActiveLayer(5);
    EXPECT_EQ(chests.ActiveLayerId(), layerId);
  }
  EXPECT_EQ(chests.GetActualChestContent(*chests.Find(7))->items.size(), 1u);
  EXPECT_THAT(chests.GetActualChestContent(*chests.Find(8))->items, IsEmpty());
  EXPECT_FALSE(QuestAsset::Ins()->GetActiveLayer());
  // Layer 1 links to layer 2, which has level 4. Following the next link as well would end at
  // layer 3, which has no levels.
  EXPECT_TRUE(ArenaAsset::Ins()->GetLevelLayer(LayerAsset::Ins()->Find(1), 4));
  // From layer 1 the search stops at the `linked` group of layer 2. From layer 2 it goes to layer
  // 3, which has no package groups, so the result is null.
  EXPECT_EQ(IAPPackageAsset::Ins()->GetIAPGroupLayer(1, 9)->name, "linked");
  EXPECT_FALSE(IAPPackageAsset::Ins()->GetIAPGroupLayer(2, 9));
  EXPECT_THROW(OnlineRewardAsset::FindReward(nullptr, 1, 1), NullReferenceError);
}

TEST_F(ContentTest, APackageIsFoundByTheProductIdOfThisBuild) {
  Author("IAPPackageAsset", "datas: [{id: 1, productId: one, androidProductId: uno, promotionProductId: sale}]");
  const IAPPackageAsset& packages = *IAPPackageAsset::Ins();
  EXPECT_TRUE(packages.Find("one") && packages.Find("sale") && !packages.Find("uno"));
  GlobalConfig::Ins()->unifyProductId = false;
  EXPECT_TRUE(packages.Find("uno") && packages.Find("sale") && !packages.Find("one"));
}

TEST_F(ContentTest, TracksGiveRangesAndLinkedMilestones) {
  Author("StatProgressAsset", R"(
groups:
  - {id: 1, statId: 1, progressId: 2, accumulatable: true, linkedProgress: true, stepValue: 50, progresses: [
      {id: 11, groupId: 1, statValue: 1}, {id: 12, groupId: 1, statValue: 2, requireValue: 100},
      {id: 13, groupId: 1, statValue: 3, requireValue: 250}]}
  - {id: 2, statId: 2, type: Active, stepValue: 0, progresses: [
      {id: 21, requireValue: 50, unlockContentIds: [8]}, {id: 22, requireValue: 100}, {id: 23, requireValue: 180},
      {id: 24, requireValue: 250}]})");
  Author("UnlockContentAsset",
         "{datas: [{id: 7, statId: 1, requireValue: 2}], unlockContents: [{id: 8, conditionId: 7}]}");
  const auto rank = StatProgressAsset::Ins()->FindGroup(1);
  const auto linked = rank->LinkedGroup();
  EXPECT_EQ(rank->GetRange(2), Range::By(100, 250));
  EXPECT_EQ(rank->GetRange(3), Range::By(250, 250));
  EXPECT_EQ(rank->GetRange(9), Range());
  // With a step of 50, the value 120 lies between 100 and 150. The linked group has a step of 0,
  // which must give the default range.
  EXPECT_EQ(rank->GetLoopRange(120), Range::By(100, 150));
  EXPECT_EQ(linked->GetLoopRange(120), Range());
  // The range from 100 to 250 excludes its end, so the milestones at 100 and 180 match and the one
  // at 250 does not.
  EXPECT_THAT(Ids(rank->FindLinkedProgresses(2)), ElementsAre(22, 23));
  EXPECT_THAT(rank->FindLinkedProgresses(9), IsEmpty());
  EXPECT_EQ(rank->FindByRequireValue(120)->StepToNext(), 150);
  EXPECT_FALSE(rank->FindByRequireValue(-5));
  EXPECT_THROW(StatProgressAsset::Ins()->GetRange(3, 1), std::invalid_argument);

  EXPECT_THAT(Ids(linked->Find(21)->UnlockContents()), ElementsAre(8));
  // Condition 7 asks for stat 1 at 2, whose range starts at 100, so content 8 moves from milestone
  // 21 to 22, the one that requires 100.
  UnlockContentAsset::Ins()->UpdateLinkedProgress(*UnlockContentAsset::Ins()->FindContent(8));
  EXPECT_THAT(linked->Find(21)->UnlockContents(), IsEmpty());
  EXPECT_THAT(Ids(linked->Find(22)->UnlockContents()), ElementsAre(8));
}

}  // namespace

}  // namespace korvel
