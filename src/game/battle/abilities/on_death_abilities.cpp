/*
 * Prepares a dying troop for its revival or its parting attack. OnDeath deals no damage itself;
 * that is left to a later call of Attack.
 */
#include "game/battle/abilities/on_death_abilities.h"

#include "game/battle/attacks/area_blast.h"
#include "game/battle/effects/lava_pool.h"
#include "game/battle/troops/troop.h"
#include "game/battle/troops/troop_animation.h"

namespace brontel {
namespace {

constexpr float kShakeSeconds = 0.2f;

}  // namespace

void ReviveOnDeath::OnDeath() {
  // A troop that has already revived is left as it is, without a second fall.
  if (troop.revivedState) return;
  // Or it would walk and strike on with no health left.
  troop.busyAnimation = true;
  Utils::PlayAnim(troop, TroopsConfig::State::DIE);
}

void PartingAttack::OnDeath() { troop.StopAllRoutines(); }

void PartingAttack::ResetAbility() { troop.SetBusy(false); }

void ExplodeOnDeath::Attack() {
  // Being unclaimed, the blast hits invincible troops too.
  AreaBlast(Attributes(), kShakeSeconds).Detonate(troop, troop.GetPosition(), troop.attack, AreaBlast::Kind::Unclaimed);
}

void SpawnOnDeath::Attack() { LavaPool::Drop(troop, Attributes()); }

}  // namespace brontel
