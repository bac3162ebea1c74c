#include "content/catalogues/chest_asset.h"
#include "content/definitions/action_definition.h"
#include "content/items/random_detail.h"
#include "economy/classes.h"
#include "economy/inventory/user_inventory.h"
#include "economy/shops/user_store.h"
#include "economy/wallet/user_currency.h"
#include "playerdata/core_handler.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/remote/firestore.h"
#include "playerdata/rewards/reward_consumer.h"
#include "playerdata/rewards/tooltip.h"
#include "support/player_test.h"

namespace korvel {
namespace {

using namespace remotedata;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int kDiamond = 101;
constexpr int kElo = 687523701;

class RewardsTest : public support::PlayerTest {
 protected:
  RewardsTest() {
    RegisterEconomyClasses();
    Author("ItemAsset", R"(
definitions: [{id: 10, name: Item}]
items: [{id: 11, name: Shard, definitionId: 10}]
itemRandoms: [{id: 20, randoms: [{contentId: 11}]}, {id: 21}]
)");
    Author("ChestAsset", R"(
chests: [{id: 30, name: Crate, content: {currencies: [{contentId: 101, amount: 10}], items: [{type: Random, contentId: 20}]}}]
)");
    Author("IAPPackageAsset", R"(
groups: [{id: 40}]
datas: [{id: 41, groupId: 40, rewards: [{chests: [{contentId: 999}], currencies: [{contentId: 101, amount: 300}]}]}]
)");
  }

  void Listen() {
    Start(Mode::Device);
    RewardConsumer::onRewardConsumed->Add([this](ConsumedRewards&) { heard.push_back("reward"); });
    RewardConsumer::onChestOpened->Add([this](const ChestDetail& chest, auto&, auto&) { heard.push_back(chest.name); });
    CoreHandler::OnGameActionEvent->Add([this](const ActionData& action) {
      if (action == ActionDefinition::OpenChestAction(30)) heard.push_back("action");
    });
  }

  static RewardDetail Bundle(std::string_view yaml) { return FromTree<RewardDetail>(ParseYaml(yaml, "bundle")); }
  static ConsumedRewards* Grant(std::string_view yaml, int multiply = 1) {
    return RewardConsumer::ConsumeReward(Bundle(yaml), multiply);
  }
  static double Diamonds() { return UserCurrency::Get(kDiamond)->Value(); }

  std::vector<std::string> heard;
};

TEST_F(RewardsTest, EveryKindIsMultipliedAndSavedAtOnce) {
  Listen();
  EXPECT_TRUE(UserData::SetStat(kElo, 3));
  const ConsumedRewards* result = Grant(R"(
stats: [{contentId: 687523701, value: 5, displayName: Elo}]
items: [{contentId: 11, amount: 4}, {contentId: 11, probability: 0}]
currencies: [{contentId: 101, amount: 7}]
chests: [{contentId: 30, useKey: true, amount: 2}]
)",
                                        3);
  EXPECT_EQ(result->ToString(), "Chest Key: Crate\t6\nCurrency: Diamond\t21\nItem: Shard - 12\nUser Stat: Elo - 15\n");
  EXPECT_EQ(Grant("currencies: [{contentId: 101}]", 0), nullptr);
  EXPECT_THAT(result->list, SizeIs(4));

  Crash();
  Listen();
  EXPECT_EQ(Diamonds(), 21);
  EXPECT_EQ(UserInventory::Find(11)->Amount(), 12);
  EXPECT_EQ(UserInventory::FindChestKey(30)->Amount(), 6);
  EXPECT_EQ(UserData::Stat(kElo), 15);
}

TEST_F(RewardsTest, OnlyAChestThatComesAloneIsOpened) {
  Listen();
  EXPECT_EQ(Grant("chests: [{contentId: 30}]", 2)->source_content, "Crate");
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("action", "Crate"));
  EXPECT_EQ(Grant("{chests: [{contentId: 30}], currencies: [{contentId: 101}]}")->source, "");
  EXPECT_THAT(heard, ElementsAre("reward"));
  EXPECT_EQ(Diamonds(), 31);
  EXPECT_EQ(UserInventory::Find(11)->Amount(), 3);

  int completions = 0;
  const auto open = [&] { RewardConsumer::OpenChest(*ChestAsset::Ins()->Find(30), [&](auto&) { ++completions; }); };
  open();
  RewardConsumer::onChestOpened->Clear();
  open();
  EXPECT_EQ(completions, 1);
}

TEST_F(RewardsTest, ARewardThatNamesNothingCostsOnlyItself) {
  Listen();
  const ConsumedRewards* result = Grant(R"(
chests: [{contentId: 999}, {contentId: 999, useKey: true}]
currencies: [{contentId: 999}]
items: [{contentId: 999}, {type: Random, contentId: 999}, {type: Random, contentId: 21}]
stats: [{contentId: 999}, {contentId: 687523701, value: 2000000000, applyType: Addition}]
)",
                                        2);
  EXPECT_THAT(TakeErrors(), SizeIs(7));
  EXPECT_THAT(result->list, SizeIs(1));
  EXPECT_EQ(UserData::Stat(kElo), std::numeric_limits<int>::max());
}

TEST_F(RewardsTest, ARecordedResultIsGivenAgainExceptForItsKeys) {
  Listen();
  RewardConsumer::ConsumeReward(*Grant(R"(
chests: [{contentId: 30, useKey: true}, {contentId: 30}]
stats: [{contentId: 687523701, value: 5}]
)"));
  EXPECT_EQ(Diamonds(), 20);
  EXPECT_EQ(UserInventory::Find(11)->Amount(), 2);
  EXPECT_EQ(UserInventory::FindChestKey(30)->Amount(), 1);
  EXPECT_EQ(UserData::Stat(kElo), 10);
}

TEST_F(RewardsTest, APaidPackageSurvivesACrashBeforeTheNextUpload) {
  const auto sync = [this] {
    Start(Mode::Server);
    SignInToAccount();
    RemoteDataManager::SetFactory<FirestoreUserData>(std::make_shared<Firestore>());
    UserCurrency::Ins().CreateRemoteUpdater();
    Await(RemoteDataManager::GetOrCreate<FirestoreUserData>("Users", UserData::UserId()));
  };
  sync();
  StoredDocument();
  EXPECT_EQ(RewardConsumer::ConsumeIAPPackage("gems", *UserStore::Ins().Find(41), 2).source, "iap");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  Crash();
  sync();
  EXPECT_EQ(Diamonds(), 600);
}

TEST_F(RewardsTest, TooltipsReachOnlyAnInstalledHandlerForAKnownReward) {
  Start(Mode::Device);
  std::vector<int> shown;
  *Tooltip::requestRandomItemTooltip = [&](Node&, const auto& table) { shown.push_back(table.id); };
  const RewardDetail bundle =
      Bundle("items: [{contentId: 11}, {type: Random, contentId: 20}, {type: Random, contentId: 9}]");
  for (const auto& reward : bundle.Rewards()) Tooltip::ShowReward(*reward, Node::Create("Info"));
  EXPECT_THAT(shown, ElementsAre(20));
  EXPECT_THAT(infos, ElementsAre("Try Request show random item tooltip but can not find random detail id 9"));
}

}  // namespace
}  // namespace korvel
