/*
 * Carries out the attacks made on the spot: a direct hit, blasts, a lava pool, and a delay around
 * another strategy. ExplodeAttack and SpawnAttack can also cost the troop its life, through
 * Sacrifice. DelayedAttack works in two steps: Attack roots the troop and starts the wait, and the
 * clip played afterwards leads to Strike, which runs the inner attack.
 */
#include "game/battle/attacks/close_attacks.h"

#include "game/battle/effects/lava_pool.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/troop.h"
#include "game/battle/troops/troop_animation.h"

namespace brontel {
namespace {

constexpr float kSweepShakeSeconds = 0.15f;
constexpr float kExplosionShakeSeconds = 0.2f;

bool CostsItsLife(const NamedValues& attributes) { return attributes.GetFloat("OnDeathAttack") != 0; }

// Takes a troop that is still alive out of the fight and out of its side's health.
void Sacrifice(Troop& troop) {
  // A dead troop is skipped, so its health is not taken from the side here.
  if (troop.IsDead()) return;
  troop.SetInvincible(true);
  troop.Evade();
  TroopsHolder::Ins()->ReduceHealth(troop.sideId, troop.health);
}

}  // namespace

void MeleeAttack::Attack() {
  if (troop.attackTarget) troop.attackTarget->ReceiveDamage({.amount = troop.attack, .dealer = &troop});
}

AoeAttack::AoeAttack(Troop& troop, const NamedValues& attributes)
    : IAttackStrategy(troop), blast(attributes, kSweepShakeSeconds) {}

void AoeAttack::Attack() { blast.Detonate(troop, troop.GetPosition(), troop.attack); }

ExplodeAttack::ExplodeAttack(Troop& troop, const NamedValues& attributes)
    : IAttackStrategy(troop), blast(attributes, kExplosionShakeSeconds), onDeathAttack(CostsItsLife(attributes)) {}

void ExplodeAttack::Attack() {
  troop.exploded = true;
  // Runs before the blast, so the troop is already invincible when Detonate is called.
  if (onDeathAttack) Sacrifice(troop);
  blast.Detonate(troop, troop.GetPosition(), troop.attack);
  troop.OnDead();
}

void SpawnAttack::Attack() {
  if (CostsItsLife(attributes)) Sacrifice(troop);
  LavaPool::Drop(troop, attributes);
}

void DelayedAttack::Attack() {
  if (!troop.GetNode().IsActiveInScene()) return;
  troop.SetMovable(false);
  troop.SetBusy(true);
  WaitThenAttack(troop);
}

Routine DelayedAttack::WaitThenAttack(Troop& host) {
  co_await Seconds(delayValue);
  host.Evade();
  host.HideShadow();
  host.busyAnimation = true;
  Utils::PlayAnim(host, TroopsConfig::State::ATTACK);
}

void DelayedAttack::Strike() {
  // The troop stays rooted and busy until the inner attack has been made.
  strategy->Attack();
  troop.SetBusy(false);
  troop.SetMovable(true);
}

}  // namespace brontel
