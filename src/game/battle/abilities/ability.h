#pragma once

#include <memory>

#include "game/model/config/troops_config.h"

namespace brontel {

class SyncTroopDelayPhase;
class Troop;

// A special power of one troop.
class IAbility : public Object {
 public:
  IAbility(Troop& troop, TroopsConfig::Ability ability, int abilityLevel)
      : troop(troop), ability(ability), abilityLevel(abilityLevel) {}

  Troop& GetTroop() const { return troop; }
  TroopsConfig::Ability GetAbility() const { return ability; }
  int GetAbilityLevel() const { return abilityLevel; }
  // Whenever the troop is activated.
  virtual void ResetAbility() {}

 protected:
  // Those of the class's entry of this kind for exactly that level; with 0, of its first entry of this kind.
  const NamedValues& Attributes(int troopLevel = 0) const;

  Troop& troop;

 private:
  TroopsConfig::Ability ability;
  int abilityLevel;
};

class IOnDeathAbility : public IAbility {
 public:
  using IAbility::IAbility;

  virtual void OnDeath() = 0;
};

// These two are set off a second into the fight.
class IOnRoundBeginAbility : public IAbility {
 public:
  using IAbility::IAbility;

  virtual void OnRoundBegin(SyncTroopDelayPhase& tracker) = 0;
};

class IOnSurvivingAbility : public IAbility {
 public:
  using IAbility::IAbility;

  virtual void OnSurviving() = 0;
};

namespace Utils {

std::unique_ptr<IAbility> InitAbility(TroopsConfig::Ability ability, Troop& troop, int troopLevel);

}  // namespace Utils
}  // namespace brontel
