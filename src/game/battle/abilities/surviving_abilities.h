#pragma once

#include "game/battle/abilities/ability.h"
#include "game/battle/field/battle_math.h"

namespace brontel {

// Takes effect when the troop has lasted its "SurvivingTime": on the troop, or on the unit that has taken its place.
class SurvivingAbility : public IOnSurvivingAbility {
 public:
  using IOnSurvivingAbility::IOnSurvivingAbility;

  void OnSurviving() override { Survive(troop); }
  void ResetAbility() override;

 protected:
  // Seconds on top of the time; they settle the order among abilities with the same time.
  virtual float ExtraDelay() const = 0;
  virtual void TakeEffect() = 0;

 private:
  Routine Survive(Troop& host);
};

// An enhanced unit takes the troop's place, and its attack is a blast.
class AoeAttackOnSurviving final : public SurvivingAbility {
 public:
  using SurvivingAbility::SurvivingAbility;

 private:
  float ExtraDelay() const override { return Utils::MatchChance().Float(0, 0.05f); }
  void TakeEffect() override;
  void BringInEnhancedUnit();
};

// Health and attack grow by "SurvivingMultipler".
class BuffedOnSurviving final : public SurvivingAbility {
 public:
  using SurvivingAbility::SurvivingAbility;

 private:
  float ExtraDelay() const override { return Utils::MatchChance().Float(0.15f, 0.2f); }
  void TakeEffect() override;
};

}  // namespace brontel
