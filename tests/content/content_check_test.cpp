/*
 * Runs `ContentCheck` over the game's own assets, which must yield no faults, and then over copies
 * with one deliberate mistake, which must yield a fault naming the file and line. It also checks
 * that loading leaves the world's random sequence untouched and how the selected profile drives
 * the global settings.
 */
#include "content/check/content_check.h"

#include "content/catalogues/reward_asset.h"
#include "content/config/global_config.h"
#include "content/content_test.h"

namespace korvel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

TEST_F(ContentTest, TheGamesAssetsPassTheCheck) {
  EXPECT_THAT(ContentCheck::Run(), IsEmpty());
  EXPECT_TRUE(RewardAsset::Ins());
}

TEST_F(ContentTest, LoadingDrawsNothingFromTheGamesChance) {
  ContentCheck::Run();
  // A new source with the same seed gives the sequence's first number. If the check had drawn even
  // once from the world's source, the two would be out of step.
  EXPECT_EQ(Chance().Int(0, 1'000'000), RandomSource(world->options.seed).Int(0, 1'000'000));
}

TEST_F(ContentTest, ThePlayersProfileIsSelected) {
  EXPECT_TRUE(GlobalConfig::CheatEnabled());
  EXPECT_EQ(GlobalConfig::LeaderboardURL(), "");
  GlobalConfig::SelectAuthoredProfile();
  EXPECT_FALSE(GlobalConfig::CheatEnabled() || GlobalConfig::DebugLog());
  EXPECT_TRUE(GlobalConfig::StoreRemoteData() && GlobalConfig::SyncDate() && GlobalConfig::SyncArena());
  // Remote storage depends on this flag as well, so clearing it on the selected profile is enough
  // to turn storage off.
  GlobalConfig::SelectedProfile()->authenticateUser = false;
  EXPECT_FALSE(GlobalConfig::StoreRemoteData());
}

// Each case spoils one line of a real file; the fault must name that line.
TEST_F(ContentTest, TheCheckNamesTheLineOfAMistake) {
  // The text in `good` is replaced where it first occurs, so it must be specific enough to hit the
  // intended record. A replacement may add lines; the expected line is still the one where `good`
  // began, as with the inserted item A.
  const struct {
    std::string asset, good, bad, fault;
  } mistakes[] = {
      {"ShopAsset", "id: 4001", "id: 1201",
       "'TXT_CHEST_WOODEN': the id 1201 is taken by assets/GameAssets/ChestAsset.yaml:"},
      {"ShopAsset", "type: Chest, contentId: *silver", "type: Chest, contentId: 77", "there is no chest 77"},
      {"ShopAsset", "type: Currency, contentId: *ticket,", "contentId: *ticket,", "a type other than All"},
      {"ItemAsset", "  - id: 1103",
       "  - {id: 9, name: A, randoms: [{type: SubRandom, contentId: 8}]}\n"
       "  - {id: 8, randoms: [{type: SubRandom, contentId: 9}]}\n  - id: 1103",
       "'A' leads back to itself"},
      {"ItemAsset", "name: MOLE", "name: MOL", "it has no valid TroopClass"},
      {"ItemAsset", "MOLE, definitionId: *fragment", "MOLE, definitionId: 5", "no kind of item 5"},
      {"QuestAsset", "TXT_QUEST_LOGIN_4", "TXT_NONSENSE", "there is no term TXT_NONSENSE"},
      {"QuestAsset", "activeOnCompleteds: [2202]", "activeOnCompleteds: [2251]", "could be active already"},
      {"QuestAsset", "silent: true", "quiet: true", "has no field 'quiet'"},
      {"QuestAsset", "type: Chest, content: -1", "type: Chest", "there is no chest 0"},
      {"QuestAsset", "silent: true",
       "requires: {actions: [{id: 2004625552}, {id: 1980997796, actionParams: [{type: Currency, content: 101}, {}, "
       "{}]}]}\n    useMultiActions: true",
       "undo the filters"},
      {"AchievementAsset", "reward: {currencies: [{contentId: *diamond, amount: 20}]}",
       "reward:", "a value is missing"},
      {"ArenaAsset", "level: 21", "level: 22", "this must be level 21"},
      {"ArenaAsset", "requireStatId: 201", "requireStatId: 687523701", "every season would wipe"},
      {"IAPPackageAsset", "groupId: *specials", "groupId: *diamonds", "would double"},
      {"OnlineRewardAsset", "{id: 7011, ", "{", "0 cannot be an id"},
      {"GlobalConfig", "selectedProfileId: 11", "selectedProfileId: 4", "cheats would be on"},
  };
  for (const auto& [asset, good, bad, fault] : mistakes) {
    // A fresh world keeps the file authored for one case out of the next.
    NewWorld();
    std::string yaml = Assets::ReadBytes("GameAssets/" + asset + ".yaml");
    const std::size_t position = yaml.find(good);
    ASSERT_NE(position, std::string::npos) << good;
    const auto line = std::count(yaml.begin(), yaml.begin() + position, '\n') + 1;
    Author(asset, yaml.replace(position, good.size(), bad));
    EXPECT_THAT(
        ContentCheck::Run(),
        Contains(AllOf(StartsWith(fmt::format("assets/GameAssets/{}.yaml:{}: ", asset, line)), HasSubstr(fault))));
  }
}

}  // namespace

}  // namespace korvel
