/*
 * Runs a troop's on-death abilities in the order of their adding.
 */
#include "game/battle/abilities/on_death_manager.h"

#include "game/battle/abilities/ability.h"

namespace brontel {

void OnDeathManager::AddAbility(IOnDeathAbility& ability) {
  if (std::ranges::count(abilities, ability.GetAbility(), &IAbility::GetAbility) == 0) abilities.push_back(&ability);
}

void OnDeathManager::Execute() {
  // Set before the loop, so a call made from within an ability returns at once.
  if (std::exchange(hasRun, true)) return;
  for (IOnDeathAbility* ability : abilities) ability->OnDeath();
}

}  // namespace brontel
