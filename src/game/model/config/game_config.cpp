/*
 * Answers questions about troops, prices, icons and rewards from the loaded balance data. A troop
 * number first passes through TroopClassOf and then shares the lookup by class; names and power go
 * through RequireTroopConfig, so they throw where the plain lookups give null. Pointers and
 * references handed out lead into the config's own lists and hold only while those stay unchanged.
 */
#include "game/model/config/game_config.h"

#include <cmath>

namespace brontel {
namespace {

// Keeps the conversion to int defined for the absurd levels that a foreign record may hold.
constexpr float kMaxStatPower = 1e9f;

}  // namespace

int GameConfig::GetTroopClassIndex(TroopClass troopClass) {
  return TroopClassOf(TroopIdOf(troopClass)) ? TroopIdOf(troopClass) : -1;
}

std::vector<int> GameConfig::GetTroopIdList() {
  std::vector<int> ids(kTroopClassCount);
  std::iota(ids.begin(), ids.end(), 0);
  return ids;
}

const TroopsConfig::TroopConfig* GameConfig::GetTroopConfig(TroopClass troopClass) const {
  return troopsConfig.GetTroopConfig(troopClass);
}

const TroopsConfig::TroopConfig* GameConfig::GetTroopConfig(int troopId) const {
  const auto troopClass = TroopClassOf(troopId);
  return troopClass ? GetTroopConfig(*troopClass) : nullptr;
}

const TroopsConfig::TroopConfig& GameConfig::RequireTroopConfig(TroopClass troopClass) const {
  if (const auto* troop = GetTroopConfig(troopClass)) return *troop;
  throw NullReferenceError("There is no troop configuration for " + EnumName(troopClass));
}

const std::string& GameConfig::GetTroopName(TroopClass troopClass) const {
  return RequireTroopConfig(troopClass).displayName;
}

int GameConfig::GetTroopPower(TroopClass troopClass, int troopLevel) const {
  const auto& troop = RequireTroopConfig(troopClass);
  const float growth = std::pow(troop.GetFloat("StatLevelUpRate"), static_cast<float>(troopLevel) - 1);
  // Each stat is capped and cut to a whole number before the sum: two caps make 2e9, which still
  // fits an int. With a rate of 1.05 at level 3, growth is 1.1025, so Health 100 and Attack 10
  // give 110 + 11 = 121.
  const auto grown = [&](std::string_view stat) {
    return static_cast<int>(std::min(kMaxStatPower, troop.GetFloat(stat) * growth));
  };
  return grown("Health") + grown("Attack");
}

const UpgradeTroopCostConfig::CostConfig* GameConfig::GetTroopUpgradeCost(int currentTroopLevel) const {
  // With three costs the top level is 4: level 3 reads Costs[2], and level 4 has no next price.
  if (currentTroopLevel <= 0 || currentTroopLevel >= GetLevelMax()) return nullptr;
  return &upgradeTroopCostConfig.Costs[currentTroopLevel - 1];
}

int GameConfig::GetLevelMax() const { return static_cast<int>(upgradeTroopCostConfig.Costs.size()) + 1; }

const Sprite& GameConfig::GetIconSprite(int index) const {
  const auto& icons = profilesConfig.profileUIList;
  if (icons.empty()) throw std::out_of_range("There are no profile icons");
  const auto count = std::ssize(icons);
  // The remainder of a negative number can be negative, hence the second step: of 5 icons, -1
  // gives 4 and 7 gives 2.
  return icons[(index % count + count) % count].icon;
}

const ProgressConfig::SubMilestoneReward* GameConfig::GetSubMilestoneReward(int rewardId) const {
  const auto& rewards = progressConfig.SubMilestonesRewards;
  const auto found = std::ranges::find(rewards, rewardId, &BaseData::id);
  return found == rewards.end() ? nullptr : &*found;
}

}  // namespace brontel
