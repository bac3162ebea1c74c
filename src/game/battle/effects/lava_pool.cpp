/*
 * Runs a pool of lava from its drop to its drying. Drop takes a pool from PoolSystem and starts
 * it, Burn times its clips, and the collider's enter and exit events feed NoteCrossing, which
 * starts a Hurt routine for an enemy that steps in. The two meet in troopsInLava: NoteCrossing
 * writes isInside and Hurt reads it before each tick. Burn and Deactivate both end in Dry.
 */
#include "game/battle/effects/lava_pool.h"

#include "core/pool_system.h"
#include "engine/skeleton/skeleton.h"
#include "game/battle/attacks/attack_strategy.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/match/gameplay_manager.h"
#include "game/battle/round/round_manager.h"
#include "game/battle/troops/troop.h"

namespace brontel {
namespace {

constexpr float kLongestFirstTickDelay = 0.01f;
constexpr float kDrySeconds = 0.02f;

}  // namespace

void LavaPool::Drop(Troop& troop, const NamedValues& attributes) {
  GameplayManager::Ins()->Vibrate();
  LavaPool& pool = *PoolSystem::RequireObject<LavaPool>(Utils::ProjectileTemplateOf(troop, attributes));
  pool.GetNode().SetPosition(troop.GetPosition());
  // An attack of 20 with a multiplier of 0.5 gives 10 damage per tick.
  pool.Init(troop, troop.attack * attributes.GetFloat("AttackMultipler"), attributes.GetFloat("Duration"),
            attributes.GetFloat("AttackInterval"));
  RoundManager::Ins()->AddToRemoveOnRoundEnd(pool.GetNode());
}

void LavaPool::OnAttached() {
  Collider& trigger = *GetNode().Get<Collider>();
  trigger.onTriggerEnter.Add(this, [this](const Collider& other) { NoteCrossing(other, true); });
  trigger.onTriggerExit.Add(this, [this](const Collider& other) { NoteCrossing(other, false); });
}

void LavaPool::Init(const Troop& troop, float damage, float duration, float attackInterval) {
  LavaPoolHandler& handler = *LavaPoolHandler::Ins();
  handler.Init(*this, troop);
  // Counts down, so after a pool at -1 the next one is at -2.
  skeletonAnimation->sortingOrder = handler.layer--;
  damageAmount = damage;
  damageInterval = attackInterval;
  troopsInLava.clear();
  Burn(duration);
}

Routine LavaPool::Burn(float duration) {
  skeletonAnimation->ResetPose();
  // Capped by the duration: with a duration of 0.3 seconds and a clip of 0.5, the second wait is
  // 0.
  const float appearing = std::min(duration, skeletonAnimation->Play("appear", false).length);
  co_await Seconds(appearing);
  skeletonAnimation->Play("bubble", true);
  co_await Seconds(duration - appearing);
  Dry();
}

void LavaPool::Deactivate() {
  // Stopped first, so that Burn does not reach a second Dry later.
  StopAllRoutines();
  if (GetNode().IsActiveInScene()) Dry();
}

Routine LavaPool::Dry() {
  LavaPoolHandler::Ins()->Remove(*this);
  co_await Seconds(kDrySeconds);
  GetNode().SetActive(false);
}

void LavaPool::NoteCrossing(const Collider& collider, bool isInside) {
  const Ref<Troop> troop = collider.GetNode().Get<Troop>();
  if (!troop || troop->sideId == sideId) return;
  Visitor& visitor = troopsInLava[troop->GetNode().Id()];
  visitor.isInside = isInside;
  // One that steps out and in again between two ticks is still on the old ones.
  if (isInside && !visitor.ticks.IsRunning()) visitor.ticks = Hurt(troop);
}

Routine LavaPool::Hurt(Ref<Troop> troop) {
  // Drawn from MatchChance because the moment of damage is part of the fight.
  co_await Seconds(Utils::MatchChance().Float(0, kLongestFirstTickDelay));
  // An exit only clears isInside, so the routine ends at its next check and not at the crossing.
  while (troop && !troop->IsDead() && troopsInLava[troop->GetNode().Id()].isInside) {
    troop->ReceiveDamage({.amount = damageAmount, .reduceVirtualHp = true});
    co_await Seconds(damageInterval);
  }
}

}  // namespace brontel
