/*
 * Takes a troop from a hit to its death or revival, and handles knock-back and invincibility on
 * the way. ReceiveDamage keeps three sums in step: the troop's health, its virtual health, from
 * which attackers claim in advance, and the health of its side. A lethal hit leads either to the
 * revive ability or to OnDead, which plays the death; the animation controller then times the rest
 * and may call Revive.
 */
#include "engine/skeleton/skeleton.h"
#include "game/battle/abilities/on_death_abilities.h"
#include "game/battle/projectiles/projectile.h"
#include "game/battle/round/recalculate_targets_manager.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/troop.h"
#include "game/battle/troops/troop_animation.h"
#include "game/battle/troops/troop_animation_controller.h"
#include "game/battle/troops/virtual_health.h"

namespace brontel {
namespace {

using State = TroopsConfig::State;

constexpr int kFallenSortingOrder = -3000;

}  // namespace

void Troop::ReceiveDamage(const Damage& damage) {
  if ((invincible && !damage.forceReceiveDamage) || IsDead()) return;
  // A hit of 50 on a health of 30 takes 30, and a negative amount takes 0, so the side loses just
  // what the troop did.
  const float taken = std::clamp(damage.amount, 0.0f, health);
  health -= taken;
  SettleVirtualHealth(damage, taken);
  if (damage.dealer) damage.dealer->DropClaimOn(this);
  TroopsHolder::Ins()->ReduceHealth(sideId, taken);
  if (GetNode().IsActiveInScene()) animationController->Flash();
  if (!IsDead()) return;

  Halt();
  if (WillRevive()) {
    // WillRevive has just found this ability, so the pointer is not null.
    onDeathManager.AddAbility(*FindAbility<ReviveOnDeath>());
    onDeathManager.Execute();
  } else {
    Evade();
    OnDead();
  }
}

void Troop::SettleVirtualHealth(const Damage& damage, float taken) {
  // Three cases: a hit flagged reduceVirtualHp is deducted in full, another single hit not at all,
  // and an area hit by its difference from the share claimed for it.
  if (damage.reduceVirtualHp) return DecreaseVirtualHealth(taken);
  if (!damage.areaAttack) return;
  const bool wasDoomed = virtualHealth <= 0;
  // If the share were 0.5, an area attack of 40 would have claimed 20: taking 30 deducts 10 more,
  // and taking 10 gives 10 back.
  DecreaseVirtualHealth(taken - kAreaClaimShare * *damage.areaAttack);
  // Goes on only when claims had used up the virtual health and the correction has made it
  // positive again, so the other side must be able to choose this troop anew.
  if (!wasDoomed || virtualHealth <= 0 || IsDead()) return;
  targetable = true;
  RecalculateTargetsManager::Ins()->Init(OtherSide(sideId), false);
}

bool Troop::WillRevive() const { return !revivedState && !isDead && FindAbility<ReviveOnDeath>(); }

void Troop::Revive() {
  ResetHealth();
  virtualHealth = maxHealth;
  // The lethal hit took the troop's last health from the side's sum, so the full amount is added
  // back.
  TroopsHolder::Ins()->IncreaseHealth(sideId, maxHealth);
  targetable = true;
  ChangeTroopState();
  busyAnimation = false;
  RecalculateTargetsManager::Ins()->Init(OtherSide(sideId), false);
  Utils::PlayMoveOrIdle(*this);
}

void Troop::OnDead() {
  StopAllRoutines();
  if (isDead) return;
  targetable = false;
  isDead = invincible = true;
  circleCollider2D->SetEnabled(false);
  Halt();
  // Already DIE when a self-destructing attack or a death clip is playing; starting another would
  // cancel its timing.
  if (animationIndex != State::DIE) PlayDeath();
  ClearOnDead();
  RaiseDeath();
}

void Troop::PlayDeath() {
  busyAnimation = true;
  HideShadow();
  // The attack clip serves as the death here, since AttackRoutine ends in Deactivate for these
  // classes.
  if (IsSelfDestructing(troopClass)) return Utils::PlayAnim(*this, State::ATTACK);
  // Once isDead is set, unforced calls of HandleSortingOrder leave this value alone.
  skeletonAnimation->sortingOrder = kFallenSortingOrder;
  Utils::PlayAnim(*this, State::DIE);
}

void Troop::HandleProjectile(NonTrajectoryProjectile& projectile) {
  // Drops projectiles that no longer fly for this troop, so the list does not grow with every
  // shot.
  std::erase_if(projectilesRemoveOnDeath, [this](const auto& held) { return !held->IsFlyingFor(*this); });
  projectilesRemoveOnDeath.emplace_back(projectile);
}

void Troop::ClearOnDead() {
  // The list is emptied before the loop, so whatever Deactivate sets off cannot alter what is
  // being walked.
  for (const auto& projectile : std::exchange(projectilesRemoveOnDeath, {})) {
    if (projectile->IsFlyingFor(*this)) projectile->Deactivate();
  }
}

void Troop::KnockedBack(float duration) {
  SetBusy(true);
  if (GetNode().IsActiveInScene()) {
    RecoverFromKnockBack(duration);
  } else {
    // No recovery routine was started, so nothing else here would end the busy state.
    isBusy = false;
  }
}

Routine Troop::RecoverFromKnockBack(float seconds) {
  knockedBack = true;
  co_await Seconds(seconds);
  Halt();
  knockedBack = isBusy = false;
}

void Troop::SetInvincible(bool value) {
  invincible = value;
  targetable = !value;
}

void Troop::ApplyInvincible(float duration) {
  if (GetNode().IsActiveInScene()) StayInvincible(duration);
}

Routine Troop::StayInvincible(float seconds) {
  // Unlike SetInvincible, this leaves targetable alone: the troop can still be chosen while it
  // takes no unforced damage.
  invincible = true;
  co_await Seconds(seconds);
  invincible = false;
}

}  // namespace brontel
