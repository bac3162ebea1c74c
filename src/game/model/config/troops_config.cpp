/*
 * Says which attacks and abilities belong to which type and which attributes each one takes, and
 * searches the configured lists of troops. The tables serve the check of the troop files, which
 * refuses a kind outside its type or an attribute outside its set. The searches work on the loaded
 * records and give the earliest match, so the order of a list decides between duplicates.
 */
#include "game/model/config/troops_config.h"

namespace brontel {
namespace {

// The pointer leads into the list itself: adding or removing entries may leave it dangling, and a
// temporary list must not be passed.
template <class T, class Predicate>
const T* FirstWhere(const std::vector<T>& list, Predicate predicate) {
  const auto found = std::ranges::find_if(list, predicate);
  return found == list.end() ? nullptr : &*found;
}

// The order of the names comes from EnumValues, so reordering a row of the table changes nothing.
// A type without a row gives an empty list instead of an exception from at().
template <class Type, class Kind>
std::vector<std::string> SortedNames(const std::map<Type, std::vector<Kind>>& table, Type type) {
  std::vector<std::string> names;
  if (!table.contains(type)) return names;
  for (const Kind kind : EnumValues<Kind>()) {
    if (std::ranges::count(table.at(type), kind) > 0) names.push_back(EnumName(kind));
  }
  return names;
}

}  // namespace

// An attack must stand under a type here before a troop file may pair the two. The map is filled
// during static initialisation, so static objects in other source files must not rely on it in
// their constructors.
const std::map<TroopsConfig::AttackType, std::vector<TroopsConfig::Attack>> TroopsConfig::attacks = {
    {AttackType::MELEE, {Attack::MELEE, Attack::AOEMELEE}},
    {AttackType::RANGED,
     {Attack::TRAJECTORYRANGED, Attack::RAPIDTRAJECTORYRANGED, Attack::NONTRAJECTORYRANGED,
      Attack::CONTINUOUSNONTRAJECTORYRANGED, Attack::LASER}},
    {AttackType::SPECIAL,
     {Attack::EXPLODE, Attack::DELAYED, Attack::PROJECTILEATTRIBUTE, Attack::AOEPROJECTILEATTRIBUTE, Attack::SPAWN}},
};

const std::map<TroopsConfig::AbilityType, std::vector<TroopsConfig::Ability>> TroopsConfig::abilities = {
    {AbilityType::ONDEATH, {Ability::EXPLODE, Ability::REVIVE, Ability::SPLIT, Ability::SPAWN}},
    {AbilityType::ONROUNDBEGIN, {Ability::TELEPORT}},
    {AbilityType::ONSURVIVING, {Ability::AOEATTACK, Ability::BUFFED}},
};

std::vector<std::string> TroopsConfig::GetAbilityString(AbilityType type) { return SortedNames(abilities, type); }

std::vector<std::string> TroopsConfig::GetAttackString(AttackType type) { return SortedNames(attacks, type); }

// The file check uses these keys as the whole vocabulary of an entry's `attr` and ignores the
// values. A kind that leaves the switch gets an empty list, so an attribute on it is refused; a
// new kind needs a case before it can take one.
NamedValues TroopsConfig::GenerateAttributesForAbility(Ability ability) {
  switch (ability) {
    case Ability::TELEPORT:
      return {{"TeleportOffset", 0}};
    case Ability::SPLIT:
      return {{"SplitCount", 0}, {"ProjectilesStart", -1}, {"StatsMultipler", 0.5f}};
    case Ability::EXPLODE:
      return {{"KnockbackDistance", 0}, {"AoeRadius", 0}, {"ScreenshakePower", 0}};
    case Ability::AOEATTACK:
      return {{"SurvivingTime", 0},
              {"KnockbackDistance", 0},
              {"AoeRadius", 0},
              {"ScreenshakePower", 0},
              {"ProjectilesStart", 0}};
    case Ability::BUFFED:
      return {{"SurvivingTime", 0}, {"SurvivingMultipler", 0}, {"ProjectilesStart", 0}};
    case Ability::SPAWN:
      return {{"ProjectilesStart", 0}, {"Duration", 5}, {"AttackMultipler", 0.5f}, {"AttackInterval", 0.5f}};
    case Ability::REVIVE:
      break;
  }
  return {};
}

// The sets differ from those of the abilities even for a shared name: EXPLODE takes OnDeathAttack
// as an attack but not as an ability.
NamedValues TroopsConfig::GenerateAttributesForAttack(Attack attack) {
  switch (attack) {
    case Attack::AOEMELEE:
      return {{"KnockbackDistance", 0}, {"AoeRadius", 0}, {"ScreenshakePower", 0}};
    case Attack::TRAJECTORYRANGED:
    case Attack::NONTRAJECTORYRANGED:
      return {{"ProjectilesStart", -1}};
    case Attack::RAPIDTRAJECTORYRANGED:
      return {{"AttackCount", 0}, {"AttackInterval", 0}, {"ProjectilesStart", -1}};
    case Attack::CONTINUOUSNONTRAJECTORYRANGED:
      return {{"AttackInterval", 0}, {"ProjectilesStart", -1}};
    case Attack::LASER:
      return {{"ProjectilesStart", -1}, {"SparksStart", -1}};
    case Attack::EXPLODE:
      return {{"KnockbackDistance", 0}, {"AoeRadius", 0}, {"ScreenshakePower", 0}, {"OnDeathAttack", 0}};
    case Attack::DELAYED:
      return {{"DelayedDuration", 0}};
    case Attack::PROJECTILEATTRIBUTE:
      return {{"Speed", 0}, {"MaxHeight", 1}, {"AttackMultipler", 1}};
    case Attack::AOEPROJECTILEATTRIBUTE:
      return {{"Speed", 0},
              {"MaxHeight", 1},
              {"AttackMultipler", 1},
              {"AoeRadius", 4},
              {"KnockbackDistance", 0.2f},
              {"ScreenshakePower", 0.3f}};
    case Attack::SPAWN:
      return {{"ProjectilesStart", -1},
              {"Duration", 5},
              {"AttackMultipler", 0.5f},
              {"AttackInterval", 0.5f},
              {"OnDeathAttack", 0}};
    case Attack::MELEE:
      break;
  }
  return {};
}

const TroopsConfig::TroopConfig* TroopsConfig::GetTroopConfig(TroopClass troopClass) const {
  return FirstWhere(troopsConfigList,
                    [troopClass](const TroopConfig& troop) { return troop.troopClass == troopClass; });
}

const TroopsConfig::TroopConfig* TroopsConfig::GetTroopConfig(int id) const {
  // GameConfig's lookup by number does not come here: it turns the number into a class and
  // searches by that.
  return FirstWhere(troopsConfigList, [id](const TroopConfig& troop) { return troop.id == id; });
}

std::vector<int> TroopsConfig::TroopConfig::GetLevels() const {
  std::vector<int> levels;
  // Levels keep the order of the list, neither sorted nor freed of duplicates.
  for (const UpgradeTroopConfig& upgrade : upgradeConfig) levels.push_back(upgrade.level);
  return levels;
}

const TroopsConfig::AbilityConfig* TroopsConfig::TroopConfig::GetAbilityConfig(Ability ability, int troopLevel) const {
  return FirstWhere(abilityConfig, [&](const AbilityConfig& entry) {
    // The level must be equal, not merely reached: asking for 2 does not find an entry for level
    // 1.
    return entry.ability == ability && (troopLevel == 0 || entry.troopLevel == troopLevel);
  });
}

const TroopsConfig::AttackConfig* TroopsConfig::TroopConfig::GetAttackConfig(Attack attack) const {
  return FirstWhere(attackConfig, [attack](const AttackConfig& entry) { return entry.attack == attack; });
}

const TroopsConfig::TroopAnimationConfig* TroopsConfig::TroopConfig::GetAnimationConfig(TroopVariant variant,
                                                                                        State state, int index) const {
  return FirstWhere(animConfig, [&](const TroopAnimationConfig& entry) {
    // All parts of the variant must match, with no fallback to a plainer one. A true `isOut`
    // counts as 0 and a false one as 1, so an entry that leaves it unset is found with 1 or -1,
    // and an index of 2 finds nothing.
    return entry.animState == state && entry.Variant() == variant && (index == -1 || index == (entry.isOut ? 0 : 1));
  });
}

}  // namespace brontel
