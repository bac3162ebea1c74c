/*
 * Pins the arithmetic and the lookups of the balance tables on a config filled in by hand, so each
 * expected number follows from the few values set in the test.
 */
#include "game/model/config/game_config.h"
#include "support/world_test.h"

namespace brontel {
namespace {

class BalanceTest : public support::WorldTest {
 protected:
  GameConfig config;
};

TEST_F(BalanceTest, PowerTruncatesHealthAndAttackApart) {
  config.troopsConfig.troopsConfigList.emplace_back().stats = {
      {"Health", 110}, {"Attack", 16}, {"StatLevelUpRate", 1.05f}};
  EXPECT_EQ(config.GetTroopPower(TroopClass::KNIGHT, 1), 126);
  // Health is 110 * 1.05 = 115.5, cut to 115, and attack 16.8, cut to 16. Cutting the sum of 132.3
  // would give 132, not 131.
  EXPECT_EQ(config.GetTroopPower(TroopClass::KNIGHT, 2), 115 + 16);
  EXPECT_THROW(config.GetTroopPower(TroopClass::MOLE, 1), NullReferenceError);
}

TEST_F(BalanceTest, OnlyTheLevelsBelowTheHighestHaveAPrice) {
  config.upgradeTroopCostConfig.Costs = {{.Diamonds = 10}, {.Diamonds = 20}};
  // Two costs make three levels, as nothing can be bought at the highest.
  EXPECT_EQ(config.GetLevelMax(), 3);
  EXPECT_FALSE(config.GetTroopUpgradeCost(0));
  EXPECT_EQ(config.GetTroopUpgradeCost(2)->Diamonds, 20);
  EXPECT_FALSE(config.GetTroopUpgradeCost(3));
}

TEST_F(BalanceTest, RangesIncludeTheirEndMilestonesDoNotAndBothFallBackOnTheLast) {
  config.eloConfig.EloRangeList = {{.From = 0, .To = 100}, {.From = 100, .To = 200}};
  config.progressConfig.TrophyMilestones = {{.From = 0, .To = 100}, {.From = 100, .To = 200}};
  for (const auto& [elo, rangeFrom, milestone] : {std::tuple(0, 0, 0), {100, 0, 1}, {201, 100, 1}, {-1, 100, 1}}) {
    EXPECT_EQ(config.eloConfig.GetEloRangeConfig(elo).From, rangeFrom) << elo;
    EXPECT_EQ(config.progressConfig.GetTrophyMilestoneConfigIndex(elo), milestone) << elo;
  }
}

}  // namespace
}  // namespace brontel
