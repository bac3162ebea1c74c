/*
 * Creates the ability object for a configured kind and gives abilities their numbers. Attributes
 * looks these up in the troop's data at each call, so an ability keeps no copy.
 */
#include "game/battle/abilities/ability.h"

#include "game/battle/abilities/on_death_abilities.h"
#include "game/battle/abilities/split_on_death.h"
#include "game/battle/abilities/surviving_abilities.h"
#include "game/battle/abilities/teleport_on_round_begin.h"
#include "game/battle/troops/troop.h"

namespace brontel {

const NamedValues& IAbility::Attributes(int troopLevel) const {
  // The level asked for is the argument, not abilityLevel: SplitOnDeath passes the troop's
  // inGameLevel, while callers that pass nothing get 0.
  if (const auto* entry = troop.troopData->GetAbilityConfig(ability, troopLevel)) return entry->attr;
  throw NullReferenceError(
      fmt::format("{} has no {} for level {}", troop.troopData->name, EnumName(ability), troopLevel));
}

std::unique_ptr<IAbility> Utils::InitAbility(TroopsConfig::Ability ability, Troop& troop, int troopLevel) {
  using enum TroopsConfig::Ability;
  switch (ability) {
    case TELEPORT:
      return std::make_unique<TeleportOnRoundBegin>(troop, ability, troopLevel);
    case REVIVE:
      return std::make_unique<ReviveOnDeath>(troop, ability, troopLevel);
    case SPLIT:
      return std::make_unique<SplitOnDeath>(troop, ability, troopLevel);
    case EXPLODE:
      return std::make_unique<ExplodeOnDeath>(troop, ability, troopLevel);
    case AOEATTACK:
      return std::make_unique<AoeAttackOnSurviving>(troop, ability, troopLevel);
    case BUFFED:
      return std::make_unique<BuffedOnSurviving>(troop, ability, troopLevel);
    case SPAWN:
      return std::make_unique<SpawnOnDeath>(troop, ability, troopLevel);
  }
  // The switch has no default, so a compiler can warn about a kind without a case; a value that
  // matches none ends here.
  throw std::invalid_argument("There is no ability " + EnumName(ability));
}

}  // namespace brontel
