/*
 * Reads small YAML texts into a config and queries the result, so the parsing and the rules for
 * edges, levels and missing entries are tested together.
 */
#include "game/model/config/game_config.h"
#include "support/world_test.h"

namespace brontel {
namespace {

using testing::ElementsAre;
using State = TroopsConfig::State;

class ConfigTest : public support::WorldTest {
 protected:
  static GameConfig Read(std::string_view yaml) { return FromTree<GameConfig>(ParseYaml(yaml, "config.yaml")); }
};

TEST_F(ConfigTest, RangesKeepTheirEdgesAndFallBackToTheLast) {
  const GameConfig config = Read(R"(
eloConfig: {EloRangeList: [{From: 0, To: 99, MaxDeckPower: 500}, {From: 100, To: 199, MinDeckPower: 400}]}
progressConfig: {TrophyMilestones: [{From: 0, To: 100}, {From: 100, To: 250}, {From: 250, To: 300}]}
upgradeTroopCostConfig: {Costs: [{Diamonds: 10}, {Diamonds: 20}]}
)");
  // Each case is an elo, the From of its range and its milestone index. 250 lies past both ranges
  // and gets the last, while the milestones, which leave out their To, put it in the third.
  const std::array<int, 3> cases[] = {{99, 0, 0}, {100, 100, 1}, {250, 100, 2}, {5000, 100, 2}, {-1, 100, 2}};
  for (const auto& [elo, rangeStart, milestone] : cases) {
    EXPECT_EQ(config.eloConfig.GetEloRangeConfig(elo).From, rangeStart) << elo;
    EXPECT_EQ(config.progressConfig.GetTrophyMilestoneConfigIndex(elo), milestone) << elo;
  }
  EXPECT_EQ(config.eloConfig.GetEloRangeConfigByPowerDeck(500).From, 0);
  // 500 is still within the first range's MaxDeckPower and also fits the second, so the earlier
  // one wins; 501 goes to the second.
  EXPECT_EQ(config.eloConfig.GetEloRangeConfigByPowerDeck(501).From, 100);
  EXPECT_EQ(config.GetTroopUpgradeCost(2)->Diamonds, 20);
  EXPECT_FALSE(config.GetTroopUpgradeCost(0));
  EXPECT_FALSE(config.GetTroopUpgradeCost(config.GetLevelMax()));
}

TEST_F(ConfigTest, ATroopsListsStandForManyEntriesAndItsPowerIsTruncatedByStat) {
  const GameConfig config = Read(R"(
troopsConfig:
  troopsConfigList:
    - troopClass: KNIGHT
      stats: {Health: 100, Attack: 10, StatLevelUpRate: 1.05}
      attackConfig: [{attackType: RANGED, attack: CONTINUOUSNONTRAJECTORYRANGED, attr: {AttackInterval: [0.2, 0.4]}}]
      animConfig: [{animState: TELEPORT, troopLevel: [1, 2], isOut: [false, true]}]
)");
  const auto& knight = config.RequireTroopConfig(TroopClass::KNIGHT);
  // Level 3 applies the rate twice: 100 becomes 110.25 and 10 becomes 11.025, cut to 110 + 11 =
  // 121.
  EXPECT_EQ(config.GetTroopPower(TroopClass::KNIGHT, 3), 121);
  EXPECT_FALSE(config.GetTroopConfig(256));
  EXPECT_THAT(knight.attackConfig[0].GetFloats("AttackInterval"), ElementsAre(0.2f, 0.4f));
  EXPECT_TRUE(knight.GetAnimationConfig({.level = 2}, State::TELEPORT, 0)->isOut);
  EXPECT_FALSE(knight.GetAnimationConfig({.level = 2}, State::TELEPORT, 1)->isOut);
  EXPECT_FALSE(knight.GetAnimationConfig({.level = 2, .revived = true}, State::TELEPORT, -1));
}

}  // namespace
}  // namespace brontel
