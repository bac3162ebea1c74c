/*
 * Adds the match count, the troop levels and the price to the base trigger's own condition.
 */
#include "game/screens/collection/first_upgrade_trigger.h"

#include "game/model/diamonds.h"
#include "game/model/lobby/game_manager.h"
#include "game/screens/collection/upgrade_offer.h"

namespace brontel {

bool FirstUpgradeTrigger::CheckCondition() const {
  if (!UITutorialTrigger::CheckCondition() || GameManager::Ins()->MatchCounter() == 0) return false;
  const PlayerData& player = PlayerData::Ins();
  // One troop above level 1 is proof of an earlier upgrade.
  if (std::ranges::any_of(player.ownTroops, [](const auto& troop) { return troop.troopLevel > 1; })) return false;
  // The deck must hold at least one troop here.
  const auto& first = player.battleDeck.at(0);
  return UpgradeOffer::For(first.troopClass, first.troopLevel).IsAffordable(Diamonds().Value());
}

}  // namespace brontel
