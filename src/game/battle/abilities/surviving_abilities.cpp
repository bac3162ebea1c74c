/*
 * Waits until a troop has survived long enough, then replaces it with an enhanced unit or
 * strengthens it. Survive does the waiting for both kinds and hands over to TakeEffect. The extra
 * delays do not overlap, 0 to 0.05 seconds against 0.15 to 0.2, so with equal times the
 * replacement comes first and the buff goes to the new unit.
 */
#include "game/battle/abilities/surviving_abilities.h"

#include "core/pool_system.h"
#include "game/battle/attacks/close_attacks.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/troop.h"

namespace brontel {

void SurvivingAbility::ResetAbility() { troop.GetNode().SetActive(true); }

Routine SurvivingAbility::Survive(Troop& host) {
  co_await Seconds(Attributes().GetFloat("SurvivingTime") + ExtraDelay());
  host.DecreaseOnSurvivingCounter();
  // A replaced troop stays until its last such ability has fired, because their routines end with its node.
  if (host.onSurvivingCounter == 0 && host.enhancedTroop) {
    if (host.attacking) host.RemoveVirtualHealth(false);
    host.GetNode().SetActive(false);
  }
  TakeEffect();
}

void AoeAttackOnSurviving::TakeEffect() {
  // An enhanced unit that is already there is kept, and only its strategy is exchanged.
  if (!troop.enhancedTroop) BringInEnhancedUnit();
  Troop& unit = *troop.enhancedTroop;
  unit.strategy = std::make_unique<AoeAttack>(unit, Attributes());
  troop.enhancedAnimation = unit.enhancedAnimation = true;
  unit.ShowShadow();
}

void AoeAttackOnSurviving::BringInEnhancedUnit() {
  Troop& unit = *PoolSystem::RequireObject<Troop>(Utils::ProjectileTemplateOf(troop, Attributes()));
  troop.enhancedTroop = unit;
  unit.position = troop.GetNode().Position();
  unit.Activate(true);
  unit.virtualHealth = unit.health = troop.health;
  unit.attack = troop.attack;

  // In this order, so that the side is never empty.
  TroopsHolder& holder = *TroopsHolder::Ins();
  holder.AddTroopAtRuntime(unit, troop.sideId);
  holder.RemoveTroop(troop.sideId, troop);
  unit.StandWithScale({troop.scaleX, troop.scaleY});
  unit.StartBattle(true, 0);
  troop.Evade();
  troop.ChangeTrajectoryTarget(unit);
}

void BuffedOnSurviving::TakeEffect() {
  Troop& unit = troop.enhancedTroop ? *troop.enhancedTroop : troop;
  // A multiplier of 1.5 gives a gain of 0.5, so 100 health becomes 150 and 20 attack becomes 30.
  const float gain = Attributes().GetFloat("SurvivingMultipler") - 1;
  const float extraHealth = unit.health * gain;
  unit.mHealth = unit.health += extraHealth;
  // Raised by the difference, not set to the new health, so that damage already claimed stays
  // counted.
  unit.DecreaseVirtualHealth(-extraHealth);
  unit.attack += unit.attack * gain;
  TroopsHolder::Ins()->IncreaseHealth(unit.sideId, extraHealth);
}

}  // namespace brontel
