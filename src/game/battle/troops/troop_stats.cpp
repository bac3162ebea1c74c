#include <numbers>

#include "game/battle/attacks/attack_strategy.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/troops/engagement.h"
#include "game/battle/troops/troop.h"
#include "game/model/collection/collection_manager.h"

namespace brontel {
namespace {

using Attack = TroopsConfig::Attack;

// So that a row of one class does not strike in step.
constexpr float kIntervalJitter = 0.1f;

}  // namespace

// Both sides grow with the user's collection level.
void Troop::ReadStats() {
  statLevelUpRate = troopData->GetFloat("StatLevelUpRate");
  cardLevelAtCreation = CollectionManager::Ins()->GetCardLevel(troopClass);
  const float growth = std::pow(statLevelUpRate, static_cast<float>(cardLevelAtCreation));
  baseHealth = troopData->GetFloat("Health") * growth;
  baseAttack = troopData->GetFloat("Attack") * growth;
  movementSpeed = troopData->GetFloat("MovementSpeed");
  attackRange = troopData->GetFloat("AttackRange");
  attackRangeOffset = troopData->GetFloat("AttackRangeOffset");
  attackInterval = 1 / troopData->GetFloat("AttackSpeed");
  weight = troopData->GetFloat("Weight");
  priority = troopData->priority;
  onFurthestTarget = troopData->onFurthestTarget;
  if (inGameLevel > 1) ApplyLevelRatios();
  steadyAttackInterval = attackInterval;
  health = baseHealth;
  attack = baseAttack;
}

void Troop::ApplyLevelRatios() {
  static const std::map<std::string, float Troop::*> kScaled = {{"MovementSpeed", &Troop::movementSpeed},
                                                                {"AttackRange", &Troop::attackRange},
                                                                {"Attack", &Troop::baseAttack},
                                                                {"Health", &Troop::baseHealth},
                                                                {"Weight", &Troop::weight},
                                                                {"AttackRangeOffset", &Troop::attackRangeOffset}};
  for (const auto& [key, ratio] : troopData->upgradeConfig.at(inGameLevel - 1).ratios) {
    if (key == "AttackSpeed") attackInterval /= ratio;
    if (const auto stat = kScaled.find(key); stat != kScaled.end()) this->*stat->second *= ratio;
  }
}

void Troop::ChooseAttack() {
  Attack kind = Attack::MELEE;
  int bestLevel = 0;
  bool isDelayed = false;
  for (const TroopsConfig::AttackConfig& entry : troopData->attackConfig) {
    if (entry.troopLevel > inGameLevel) continue;
    if (entry.attack == Attack::PROJECTILEATTRIBUTE || entry.attack == Attack::AOEPROJECTILEATTRIBUTE) {
      projectileAttr.insert(projectileAttr.end(), entry.attr.begin(), entry.attr.end());
    } else if (entry.attack == Attack::DELAYED) {
      isDelayed = true;
    } else if (entry.troopLevel > bestLevel) {
      kind = entry.attack;
      bestLevel = entry.troopLevel;
    }
  }
  strategy = Utils::InitAttackStrategy(kind, *this, isDelayed);
}

// Of each kind, the one of the highest level that it has reached.
void Troop::CollectAbilities() {
  for (const TroopsConfig::AbilityConfig& entry : troopData->abilityConfig) {
    if (entry.troopLevel > inGameLevel) continue;
    const auto outranks = [&entry, this](const TroopsConfig::AbilityConfig& other) {
      return other.ability == entry.ability && entry.troopLevel < other.troopLevel && other.troopLevel <= inGameLevel;
    };
    if (std::ranges::any_of(troopData->abilityConfig, outranks)) continue;
    abilities.push_back(Utils::InitAbility(entry.ability, *this, entry.troopLevel));
  }
}

float Troop::GrowthSinceCreation() const {
  const int levelsGained = CollectionManager::Ins()->GetCardLevel(troopClass) - cardLevelAtCreation;
  return std::pow(statLevelUpRate, static_cast<float>(levelsGained));
}

// At every entry into a fight, from the match's source. Were they drawn when the troop is made, a troop that the pool
// kept from an earlier match, or from earlier in this one, would change the draws of those made after it.
void Troop::DrawTemperament() {
  RandomSource& chance = Utils::MatchChance();
  scaleX = std::abs(scaleX) * (chance.Int(0, 2) == 0 ? 1.0f : -1.0f);
  phaseOffset = chance.Float(0, 2 * std::numbers::pi_v<float>);
  wiggleAmplitude = chance.Float(3, 4);
  wiggleFrequency = chance.Float(0.2f, 0.4f);
  attackInterval = chance.Float(1 - kIntervalJitter, 1 + kIntervalJitter) * steadyAttackInterval;
}

void Troop::RefreshStats() {
  const float factor = GrowthSinceCreation() * (1 - Utils::GetEngagementRatio(sideId));
  health = virtualHealth = mHealth = maxHealth = baseHealth * factor;
  attack = baseAttack * factor;
  movementSpeed = troopData->GetFloat("MovementSpeed");
  rangeOffset = Utils::MatchChance().Float(-attackRange * attackRangeOffset, attackRange * attackRangeOffset);
}

// In a tutorial match this overrates the opponent, so that the advantage bar leans to the user.
float Troop::CalcMaxHealth() const {
  return baseHealth * GrowthSinceCreation() * (sideId == kUserSide ? 1 : 1 - Utils::GetEngagementRatio(kNoSide));
}

}  // namespace brontel
