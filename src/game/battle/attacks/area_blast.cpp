/*
 * Damages and pushes back the enemies around a point, less with distance, then vibrates and may
 * shake the camera. The kind decides who is spared and how virtual health is treated.
 */
#include "game/battle/attacks/area_blast.h"

#include "game/battle/field/camera_manager.h"
#include "game/battle/match/gameplay_manager.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/troop.h"

namespace brontel {

AreaBlast::AreaBlast(const NamedValues& attributes, float shakeSeconds)
    : aoeRadius(attributes.GetFloat("AoeRadius")),
      knockbackDistance(attributes.GetFloat("KnockbackDistance")),
      screenshakePower(attributes.GetFloat("ScreenshakePower")),
      shakeSeconds(shakeSeconds) {}

void AreaBlast::Detonate(Troop& attacker, Vec2 center, float attack, Kind kind) const {
  const LayerMask enemies = TroopsHolder::Ins()->GetEnemyLayer(attacker.sideId);
  for (const Ref<Collider>& collider : Physics::Current().OverlapCircle(center, aoeRadius, enemies)) {
    const Ref<Troop> victim = collider->GetNode().Get<Troop>();
    if (!victim || victim->IsDead() || (victim->invincible && kind == Kind::Claimed)) continue;
    // With a radius of 4, a victim 1 away from the centre takes 0.75 of the attack, and one 3 away
    // takes 0.25.
    const Vec2 away = victim->GetPosition() - center;
    // Below 0 for one whose collider only grazes the rim: it is unhurt, and drawn in a little.
    const float strength = aoeRadius > 0 ? 1 - glm::length(away) / aoeRadius : 0;
    victim->KnockedBack(knockbackSeconds);
    victim->body->AddImpulse(Normalized(away) * strength * knockbackDistance);
    // Only the attacker's own target in a claimed blast goes without reduceVirtualHp; nobody
    // else's virtual health was claimed for this hit. It also gets the full attack beside the
    // weakened amount.
    if (kind == Kind::Claimed && victim == attacker.attackTarget) {
      victim->ReceiveDamage({.amount = attack * strength, .dealer = &attacker, .areaAttack = attacker.attack});
    } else {
      victim->ReceiveDamage({.amount = attack * strength, .reduceVirtualHp = true});
    }
  }
  GameplayManager::Ins()->Vibrate();
  if (screenshakePower > 0) CameraManager::Ins()->Shake(shakeSeconds, screenshakePower);
}

}  // namespace brontel
