/*
 * Decides from update to update whether a troop stands, walks or attacks. Idle leads to move once
 * there is a target, move to attack once it is in range, and attack back to move when the target
 * gets out of range; losing the target or the end of the round leads to idle. The states share the
 * troop's target, busyAnimation and animationIndex. An attack only begins here: its blow usually
 * falls later, when the animation controller calls the strategy.
 */
#include "game/battle/troops/troop_states.h"

#include "game/battle/attacks/attack_strategy.h"
#include "game/battle/round/round_manager.h"
#include "game/battle/troops/troop.h"
#include "game/battle/troops/troop_animation.h"
#include "game/battle/troops/virtual_health.h"

namespace brontel {
namespace {

using State = TroopsConfig::State;

// For this long a troop that has come into range can still be pushed along.
constexpr int kSettlingFrames = 30;
constexpr int kFacingFrames = 4;

bool StrikesAtOnce(TroopClass troopClass) { return IsSelfDestructing(troopClass) || troopClass == TroopClass::BEETANK; }

}  // namespace

// True means that the state has already changed, so the caller must return at once and not touch
// the target.
bool ITroopState::GiveUpWithoutTarget() {
  if (troop.target && RoundManager::Ins()->roundOnGoing) return false;
  troop.ChangeState(troop.idleState, true);
  return true;
}

void IdleState::Enter(bool forceEnter) {
  // A knocked-back troop keeps the speed of the push; RecoverFromKnockBack halts it later.
  if (!troop.knockedBack) troop.Halt();
  // A busy clip is broken off only by a forced entry, and a death clip not even then.
  if (!troop.busyAnimation || (forceEnter && troop.animationIndex != State::DIE)) Utils::PlayAnim(troop, State::IDLE);
}

void IdleState::Update() {
  // Range is not asked here: a troop already in range passes through the move state first.
  if (troop.target && troop.CanAct()) troop.ChangeState(troop.moveState);
}

void MoveState::Enter(bool /*forceEnter*/) {
  if (!troop.busyAnimation) Utils::PlayAnim(troop, State::MOVE);
}

void MoveState::Update() {
  if (GiveUpWithoutTarget()) return;
  if (troop.IsInAttackRange(*troop.target) && !troop.knockedBack) {
    troop.ChangeState(troop.attackState);
  } else {
    troop.MoveToward(troop.target->GetPosition());
  }
}

void MoveState::Exit() { troop.Halt(); }

void AttackState::Enter(bool /*forceEnter*/) {
  troop.Halt();
  frameCounter = 0;
}

void AttackState::Update() {
  if (++frameCounter > kSettlingFrames) troop.Halt();
  if (GiveUpWithoutTarget()) return;
  if (!troop.IsInAttackRange(*troop.target)) return troop.ChangeState(troop.moveState);

  if (troop.GetCanAttack()) {
    StartAttack();
  } else if (troop.animationIndex != State::IDLE) {
    // PlayAnim sets animationIndex to IDLE, so the clip is not restarted on every update.
    Utils::PlayAnim(troop, State::IDLE);
  }
  if (frameCounter % kFacingFrames != 0 || !troop.target) return;
  // A positive scaleX faces left. With scaleX 1 and the target 3 to the right the product is 3 and
  // the troop turns; then it is -3 and the troop stays.
  if (troop.scaleX * (troop.target->GetNode().Position().x - troop.GetNode().Position().x) > 0) troop.FlipX();
}

void AttackState::StartAttack() {
  troop.attackTarget = troop.target;
  troop.targetPosition = troop.target->GetPosition();
  if (!troop.strategy->IsDelayed()) {
    // Set before the clip starts; the controller clears it when the attack's timing has run out.
    troop.busyAnimation = true;
    HandleVirtualHealth();
    Utils::PlayAnim(troop, State::ATTACK);
  }
  if (StrikesAtOnce(troop.troopClass)) troop.strategy->Attack();
  troop.attackTimer = 0;
}

// A beetank's bees make their own claims, and a mole that has yet to surface may never be hit.
void AttackState::HandleVirtualHealth() {
  Troop& target = *troop.attackTarget;
  if (troop.troopClass == TroopClass::BEETANK || target.IsUnsurfacedMole()) return;
  const bool isArea =
      troop.troopClass == TroopClass::SNAIL || (troop.troopClass == TroopClass::KINGCLOPS && troop.enhancedTroop);
  const auto hits = static_cast<float>(troop.strategy->GetAttackCount());
  // An attack of 20 with 3 hits claims 60, an area attack only its share of that;
  // SettleVirtualHealth later evens out the difference.
  Utils::ClaimAtAttackStart(troop, target, troop.attack * (isArea ? kAreaClaimShare : 1) * hits);
}

}  // namespace brontel
