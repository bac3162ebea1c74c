/*
 * Books expected damage against a target's virtualHealth before it lands. Troop claims are also
 * kept in virtualHealthHandler, from which RemoveVirtualHealth later gives them back.
 */
#include "game/battle/troops/virtual_health.h"

#include "game/battle/projectiles/projectile.h"
#include "game/battle/troops/troop.h"

namespace brontel::Utils {
namespace {

// True if nothing of the target is left unclaimed.
bool Claim(Troop& troop, Troop& target, float amount) {
  // Must be read before the decrease: OnTargetDeath takes a startHealth above 0 as the sign that a
  // TNT is committed.
  troop.startHealth = target.virtualHealth;
  target.DecreaseVirtualHealth(amount);
  troop.virtualHealthHandler.push_back({target, amount});
  return target.virtualHealth <= 0;
}

}  // namespace

void ClaimAtAttackStart(Troop& troop, Troop& target, float amount) {
  if (Claim(troop, target, amount) && target.targetable) target.Evade();
}

void HandleVirtualHealth(Troop& troop, Troop& target) {
  // The claim is booked even if a killer is already set; only the first killer makes the target
  // evade.
  if (!Claim(troop, target, kAreaClaimShare * troop.attack) || target.killer) return;
  target.killer = troop;
  target.Evade();
}

void HandleVirtualHealthNonTrajectoryProjectile(NonTrajectoryProjectile& projectile, Troop& target) {
  projectile.startHealth = target.virtualHealth;
  target.DecreaseVirtualHealth(projectile.attack);
  if (target.virtualHealth > 0 || target.killProjectile) return;
  target.killProjectile = projectile;
  target.Evade();
}

}  // namespace brontel::Utils
