#include "game/battle/round/recalculate_targets_manager.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/mole.h"
#include "game/battle/troops/target_choice.h"
#include "game/battle/troops/troop.h"
#include "game/battle/troops/virtual_health.h"

namespace brontel {
namespace {

// From this range on, a troop leaves a doomed target to those who have doomed it.
constexpr float kShootingRange = 1;
// From this range on, a troop with only doomed enemies spreads its fire.
constexpr float kLongRange = 5;

}  // namespace

Troop* Troop::FindNewTarget() const {
  const TargetChoice choice(OtherSide(sideId));
  const auto best = [&](TargetChoice::Among among) {
    return onFurthestTarget ? choice.Furthest(among) : choice.Nearest(among, GetPosition());
  };
  if (Troop* found = best(TargetChoice::Among::Targetable)) return found;
  return attackRange >= kLongRange ? choice.AnyLiving() : best(TargetChoice::Among::Living);
}

void Troop::SetTarget(Troop* newTarget) {
  if (target) {
    target->OnDeath.Remove(onTargetDeath);
    if (troopClass == TroopClass::TNT) RemoveVirtualHealth(false);
  }
  if (target != newTarget) target = newTarget;
  if (!newTarget) return NoteMissingTarget();
  if (!GetNode().IsActiveInScene()) return;
  if (troopClass == TroopClass::TNT && newTarget->virtualHealth > 0 && !exploded) {
    Utils::HandleVirtualHealth(*this, *newTarget);
  }
  newTarget->OnDeath.Add(onTargetDeath);
}

// Either the enemy is beaten, or all that is left of it hides; moles that hid for good would stall the round.
void Troop::NoteMissingTarget() {
  TroopsHolder& holder = *TroopsHolder::Ins();
  holder.CheckRoundEnd(OtherSide(sideId));
  for (const Ref<Troop>& enemy : holder.GetTroops(OtherSide(sideId))) {
    if (enemy->IsUnsurfacedMole()) static_cast<Mole&>(*enemy).StopHiding();
  }
}

void Troop::OnTargetDeath(Troop& deadTarget) {
  const bool isCommitted = troopClass == TroopClass::TNT && startHealth > 0;
  if (deadTarget.isDead || (!isCommitted && attackRange >= kShootingRange)) RecalculateTarget();
}

void Troop::Evade() {
  targetable = false;
  RaiseDeath();
}

// Those who chose it choose again, often many at once.
void Troop::RaiseDeath() {
  const TargetChoice::Standstill standstill;
  OnDeath(*this);
}

void Troop::DropClaimOn(const Troop* victim) {
  const auto claim =
      std::ranges::find(virtualHealthHandler, victim, [](const Claim& held) { return held.target.Get(); });
  if (claim != virtualHealthHandler.end()) virtualHealthHandler.erase(claim);
}

void Troop::RemoveVirtualHealth(bool onDeath) {
  for (const auto& [victim, amount] : virtualHealthHandler) {
    victim->DecreaseVirtualHealth(-amount);
    if (victim->virtualHealth <= 0 || victim->IsDead()) continue;
    victim->targetable = true;
    RecalculateTargetsManager::Ins()->Init(sideId, !onDeath);
  }
  virtualHealthHandler.clear();
}

}  // namespace brontel
