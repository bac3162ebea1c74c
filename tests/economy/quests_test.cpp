/*
 * Checks quests and achievements from progress to payout, mainly that a reward is paid once
 * whatever happens around the claim. Most quests merge one anchor, finished by opening a chest and
 * worth five diamonds, so the balance shows how many claims were paid. Reboots, a crash and a
 * second device show what was stored, and changing content or storage between launches shows how
 * saved quests are reconciled.
 */
#include "economy/economy_test.h"
#include "economy/quests/user_achievement.h"
#include "economy/quests/user_quest.h"
#include "playerdata/core_handler.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

class QuestTest : public EconomyTest {
 protected:
  // A quest that merges `*chest` is done by opening one chest, and pays five diamonds.
  void AuthorQuests(const std::string& yaml) {
    // The anchor comes before the authored text, so every catalogue can merge it. The text itself
    // must begin at the top level of the YAML.
    Author(
        "QuestAsset",
        "anchors: &chest {require: {action: {id: 234417996}}, reward: {currencies: [{contentId: 101, amount: 5}]}}\n" +
            yaml);
  }
  static void OpenChests(int count = 1) { CoreHandler::DoAction(ActionDefinition::OpenChestAction(1), count); }
  static void Claim(int questId) { UserQuest::DoClaim(UserQuest::Ins().Find(questId)); }
  static std::vector<int> QuestsOf(int groupId) { return DetailIds(UserQuest::Ins().FindByGroup(groupId)); }
  static QuestGroup& Group(int groupId) { return *UserQuest::Ins().FindGroup(groupId); }
};

TEST_F(QuestTest, ClaimsPayOnceAndBringFollowUpQuestsAndGroups) {
  AuthorQuests(R"(
groups: [{id: 10, removeOnCompleted: true, activeOnCompleteds: [20]}, {id: 20, activeOnLoad: false}]
datas:
  - {<<: *chest, id: 11, groupId: 10, removeOnClaimed: true, activeOnCompleteds: [12]}
  - {<<: *chest, id: 12, groupId: 10, activeOnLoad: false}
  - {id: 21, groupId: 20, require: {action: {id: 2004625552}}})");
  Boot(Storage::Cloud);
  Claim(11);
  EXPECT_EQ(Balance(kDiamond), 0);
  OpenChests();
  // The record is kept because quest 11 leaves its group when claimed. The second claim works on
  // that detached record and must pay nothing.
  const auto first = UserQuest::Ins().Find(11);
  UserQuest::DoClaim(first);
  UserQuest::DoClaim(first);
  Reboot();
  EXPECT_THAT(QuestsOf(10), ElementsAre(12));

  OpenChests();
  Claim(12);
  EXPECT_TRUE(UserQuest::Ins().HaveReward(20)) << "a new group counts today's login";
  Wait(0);
  SwitchDevice("tablet");
  Boot(Storage::Cloud);
  // Quests 11 and 12 paid five each. Group 10 was removed when 12 completed it, and group 20 took
  // its place; both facts must reach the new device.
  EXPECT_EQ(Balance(kDiamond), 10);
  EXPECT_TRUE(Group(10).Removed());
  EXPECT_THAT(QuestsOf(10), IsEmpty());
  EXPECT_TRUE(UserQuest::Ins().HaveReward(20));
}

TEST_F(QuestTest, ACrashRightAfterAClaimDoesNotPayItAgain) {
  AuthorQuests("groups: [{id: 10}]\ndatas: [{<<: *chest, id: 11, groupId: 10}]");
  Boot(Storage::Device);
  OpenChests();
  // Quitting here stores the opened chest, so only the claim is exposed to the crash.
  Reboot();
  Claim(11);
  Crash();
  Boot(Storage::Device);
  Claim(11);
  // The claimed mark and the diamonds must survive or be lost together. Losing only the diamonds
  // would leave 0, and losing only the mark would end at 10.
  EXPECT_EQ(Balance(kDiamond), 5);
}

TEST_F(QuestTest, TheDocumentDropsAGroupThatIsGoneAndGainsANewOne) {
  AuthorQuests("groups: [{id: 10}]\ndatas: [{<<: *chest, id: 11, groupId: 10}]");
  Boot(Storage::Cloud);
  ASSERT_TRUE(StoredDocument()["QuestGroups"].Has("10"));
  AuthorQuests("groups: [{id: 20}]\ndatas: [{<<: *chest, id: 21, groupId: 20}]");
  Reboot();
  EXPECT_FALSE(StoredDocument()["QuestGroups"].Has("10"));
  EXPECT_TRUE(StoredDocument()["QuestGroups"]["20"]["Quests"].Has("21"));
}

TEST_F(QuestTest, AnAutomaticClaimGivesPointsButNoBundle) {
  AuthorQuests(R"(
groups: [{id: 10, pointEnabled: true, pointAutoClaimed: true, pointRewards: [{point: 7}]}]
datas: [{<<: *chest, id: 11, groupId: 10, pointEnabled: true, point: 4}, {<<: *chest, id: 12, groupId: 10, point: 3}])");
  Boot(Storage::Cloud);
  OpenChests(2);
  // Both quests are done, but only 11 has points enabled and hands over its 4 by itself. Quest 12
  // adds its 3 when claimed, which reaches the 7 that the point reward needs.
  EXPECT_EQ(Group(10).Point(), 4);
  EXPECT_EQ(Balance(kDiamond), 0);
  Claim(12);
  Reboot();
  EXPECT_TRUE(UserQuest::Ins().HavePointReward(10));
  // The argument is the point threshold of the reward, not a quest id.
  Group(10).DoClaim(7);
  Reboot();
  EXPECT_FALSE(UserQuest::Ins().HavePointReward(10));
}

TEST_F(QuestTest, GroupsAreDrawnByTheirRules) {
  AuthorQuests(R"(
groups:
  - {id: 10, type: Slot, refreshConfig: {type: OnTime}}
  - {id: 20, refreshConfig: {type: OnTime, maxQuest: 2}}
  - {id: 30, refreshConfig: {type: OnCompleted}}
datas: [{id: 11, groupId: 10, slot: 2}, {id: 12, groupId: 10, slot: 1}, {id: 13, groupId: 10, slot: 2},
        {id: 21, groupId: 20}, {id: 22, groupId: 20}, {id: 23, groupId: 20, showAlways: true},
        {<<: *chest, id: 31, groupId: 30}])");
  Boot(Storage::Device);
  // One quest is drawn for each slot. Slot 2 comes first because it is met first in the data, even
  // when 13 is the one drawn.
  EXPECT_THAT(QuestsOf(10), ElementsAre(AnyOf(11, 13), 12));
  // Quest 23 is shown always and takes one of the two places, which leaves one for 21 or 22.
  EXPECT_THAT(QuestsOf(20), ElementsAre(23, AnyOf(21, 22)));
  OpenChests();
  Claim(31);
  // Claiming the only quest completes the group, which is drawn again at once with 31 unclaimed.
  EXPECT_FALSE(UserQuest::Ins().Find(31)->Claimed());

  OpenChests();
  const auto drawnAway = UserQuest::Ins().Find(31);
  UserQuest::Ins().ForceRefreshAndActive(30);
  // The finished quest was replaced by the forced refresh, so claiming the old record adds nothing
  // to the 5 already paid.
  UserQuest::DoClaim(drawnAway);
  EXPECT_EQ(Balance(kDiamond), 5);
}

TEST_F(QuestTest, ProgressFromBeforeTheDocumentSurvivesIt) {
  AuthorQuests(R"(
groups: [{id: 10, pointEnabled: true}]
datas:
  - {<<: *chest, id: 11, groupId: 10, point: 3}
  - {<<: *chest, id: 12, groupId: 10, removeOnClaimed: true}
  - {id: 13, groupId: 10, statRequire: {statId: 89268309, value: 2}})");
  Boot(Storage::Device);
  OpenChests();
  Claim(11);
  Claim(12);
  // The first cloud launch has only device progress to fill the document from, and the second
  // reads that document back. Quest 12 must not return, although the catalogue still lists it.
  storage = Storage::Cloud;
  Reboot();
  EXPECT_TRUE(UserData::SetStat(kMatches, 2));
  Reboot();
  EXPECT_THAT(QuestsOf(10), ElementsAre(11, 13));
  EXPECT_TRUE(UserQuest::Ins().Find(11)->Claimed());
  EXPECT_EQ(Group(10).Point(), 3);
  EXPECT_TRUE(UserQuest::Ins().Find(13)->CanClaim()) << "the document knows nothing of a stat quest's progress";
}

TEST_F(QuestTest, AWeeklyGroupLastsItsWeekWhenTheDocumentHoldsTheDeadline) {
  AuthorQuests(R"(
groups: [{id: 10, refreshConfig: {type: OnTime, period: {type: Week}}}]
datas: [{id: 11, groupId: 10, require: {action: {id: 2004625552}, count: 9}}])");
  Boot(Storage::CloudWithDeviceDates);
  Reboot(kDay);
  Reboot(5 * kDay);
  // Launches on days 0, 1 and 6 fall in one week and count three. Day 7 begins a new one, where
  // that day's login already counts as 1. The required count of 9 keeps the quest from finishing.
  EXPECT_EQ(UserQuest::Ins().Find(11)->Progress().value, 3);
  Reboot(kDay);
  EXPECT_EQ(UserQuest::Ins().Find(11)->Progress().value, 1);
}

TEST_F(QuestTest, AGroupKeepsTheLayerThatItWasDrawnIn) {
  AuthorQuests(R"(
layerEnabled: true
layerGroupId: 89268309
groups: [{id: 10, refreshConfig: {type: OnTime}}]
datas: [{<<: *chest, id: 11, groupId: 10}])");
  Author("LayerAsset", R"(
groups: [{id: 89268309, statId: 89268309}]
datas: [{id: 5, groupId: 89268309, requireValue: 1, questGroups: [{groupId: 10, quests: [{questId: 11, reward: {name: rich}}]}]}])");
  Boot(Storage::Device);
  EXPECT_TRUE(UserData::SetStat(kMatches, 1));
  // The stat already qualifies for layer 5, but the quest was drawn before that and keeps its
  // plain reward. The next day's draw picks up the layer, with the game still open.
  EXPECT_EQ(UserQuest::Ins().Find(11)->Reward()->name, "");
  Wait(kDay);
  EXPECT_EQ(UserQuest::Ins().Find(11)->Reward()->name, "rich");
}

TEST_F(EconomyTest, AClaimedAchievementDoesNotComeBack) {
  constexpr int kFirstMatch = 3001;
  Boot(Storage::Device);
  UserAchievement::Ins().Claim(UserAchievement::Ins().Find(kFirstMatch));
  EXPECT_EQ(Balance(kDiamond), 0);
  EXPECT_TRUE(UserData::SetStat(kMatches, 1));
  // The stat is saved before the crash, so if the claim were lost the achievement would be
  // claimable again and Find would return it.
  UserData::Ins().Save();
  EXPECT_TRUE(UserAchievement::Ins().HaveAchievementReward(3000));
  UserAchievement::Ins().Claim(UserAchievement::Ins().Find(kFirstMatch));

  Crash();
  Boot(Storage::Device);
  EXPECT_GT(Balance(kDiamond), 0);
  EXPECT_FALSE(UserAchievement::Ins().Find(kFirstMatch));
}

}  // namespace

}  // namespace korvel
