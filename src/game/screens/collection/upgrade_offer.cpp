/*
 * Works out what a troop's next level costs and how its stats look, as plain values with no link
 * to the screen.
 */
#include "game/screens/collection/upgrade_offer.h"

#include <cmath>

#include "game/model/collection/card_fragment.h"
#include "game/model/config/game_config.h"

namespace brontel {

UpgradeOffer UpgradeOffer::For(TroopClass troopClass, int level) {
  const auto* next = GameConfig::Ins()->GetTroopUpgradeCost(level);
  // If level 10 has no price of its own, the price of level 9 is shown, but hasNextLevel follows
  // next and stays false, so it cannot be bought.
  const auto* shown = next ? next : GameConfig::Ins()->GetTroopUpgradeCost(level - 1);
  const auto item = GetTroopCardFragment(troopClass);
  return {.hasNextLevel = next && item,
          .diamonds = shown ? shown->Diamonds : -1,
          .fragments = shown ? shown->Fragments : -1,
          .fragmentsOwned = item ? item->Amount() : 0};
}

ShownStat ShownStat::At(int level, float base, float growthRate) {
  const auto grown = [growthRate](int value) {
    // Rounded to a float before the half is added, on every processor.
    const float product = growthRate * static_cast<float>(value);
    return static_cast<int>(std::floor(product + 0.5f));
  };
  int value = static_cast<int>(base);
  // Each level grows from the rounded value before it. A base of 100 at a rate of 1.1 gives 110 at
  // level 2 and 121 at level 3, where the gain is 133 - 121 = 12.
  for (int reached = 1; reached < level; ++reached) value = grown(value);
  return {value, grown(value) - value};
}

}  // namespace brontel
