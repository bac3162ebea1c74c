/*
 * Runs one coroutine per timed clip and carries out what the clip stands for: the blow, the split,
 * the dive, the teleport, the revival or the removal. PlayAnim enters through HandleAnimation,
 * which picks the routine by state; the routine waits for shares of the clip's duration and calls
 * the Do methods between the waits. A second path comes from the skeleton, whose own events reach
 * OnClipEvent. A death ends either in Troop::Revive or in Deactivate, which takes the troop out of
 * TroopsHolder.
 */
#include "game/battle/troops/troop_animation_controller.h"

#include "engine/skeleton/skeleton.h"
#include "game/battle/abilities/on_death_abilities.h"
#include "game/battle/abilities/split_on_death.h"
#include "game/battle/attacks/attack_strategy.h"
#include "game/battle/effects/mole_handler.h"
#include "game/battle/match/gameplay_manager.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/troop.h"

namespace brontel {
namespace {

using SoundType = TroopsConfig::SoundType;
using State = TroopsConfig::State;
using Utils::Half;

// An event that is timed no later than this share of its clip is left out.
constexpr float kNoEvent = 0.01f;
constexpr int kSortingFrames = 8;
constexpr float kAfterSplitSeconds = 0.2f;
// A spent TNT keeps its side in the fight until the smoke has cleared.
constexpr float kSmokeSeconds = 0.75f;

// Switched off while its clip was timed: it may be destroyed at the end of this frame, and what it sent out would
// outlive it.
bool HasLeftTheField(const Troop& troop) { return !troop.GetNode().IsActiveInScene(); }

}  // namespace

void TroopAnimationController::OnAttached() {
  troop = GetNode().GetInParent<Troop>();
  meshRenderer->onEvent.Add(this, &TroopAnimationController::OnClipEvent);
}

void TroopAnimationController::OnLateFrame() {
  // The order is worked out on every eighth frame only, and without force, so a troop whose order
  // has not changed, or that is dead, is left as it is.
  if (FrameCount() % kSortingFrames == 0) troop->HandleSortingOrder(PivotPosition(), false);
}

void TroopAnimationController::Flash(float seconds) {
  meshRenderer->Flash(seconds);
  if (hitSparks) hitSparks->Play("play", false);
}

void TroopAnimationController::HandleAnimation(const TroopsConfig::TroopAnimationConfig& config, float duration,
                                               Half half) {
  const State state = config.animState;
  // Idle and move have nothing to time. They return before the cancel, so a routine may play one
  // of them as its last step without cancelling itself, and a routine under way goes on.
  if (state == State::IDLE || state == State::MOVE) return;
  if (state != State::UPDATE) animRoutine.Cancel();
  if (state == State::ATTACK) {
    // The shares go in by value, as the routine resumes after this call has returned.
    animRoutine = AttackRoutine(duration, config.firstEventTiming, config.secondEventTiming);
  } else if (state == State::DIE) {
    animRoutine = DeathRoutine(duration, config.secondEventTiming);
  } else if (state == State::TELEPORT) {
    animRoutine = TeleportRoutine(duration, half);
  } else if (state == State::SPECIALMOVE) {
    animRoutine = SpecialMoveRoutine(duration, config.secondEventTiming, half);
  } else {
    animRoutine = LevelUpRoutine(duration);
  }
}

void TroopAnimationController::StopTiming() {
  animRoutine.Cancel();
  // Cleared along with the routine, or a later Deactivate would wait for a split that belongs to
  // the cancelled clip.
  splitOnDeath = false;
}

Task<> TroopAnimationController::AttackRoutine(float duration, float firstShare, float secondShare) {
  // A TNT of level 2 uses the two events differently: the blow comes at the first and the split at
  // the second, where others have the starting sound and then the blow.
  const bool blastsThenSplits = troop->troopClass == TroopClass::TNT && troop->inGameLevel == 2;
  troop->attacking = true;
  if (firstShare > kNoEvent) {
    co_await Seconds(firstShare * duration);
    // Tested again after each wait that leads to an event, since the troop may have been switched
    // off meanwhile.
    if (HasLeftTheField(*troop)) co_return;
    blastsThenSplits ? DoAttack() : StartAttack();
  }
  co_await Seconds(secondShare * duration);
  if (HasLeftTheField(*troop)) co_return;
  blastsThenSplits ? DoSplit() : DoAttack();
  troop->attacking = false;
  co_await Seconds((1 - firstShare - secondShare) * duration);
  if (IsSelfDestructing(troop->troopClass)) {
    Deactivate();
  } else {
    ResetBusyAnimation();
  }
}

Task<> TroopAnimationController::DeathRoutine(float duration, float splitShare) {
  // An attack cancelled before its second event leaves attacking true, which is how a death in
  // mid-attack is recognised here.
  if (troop->attacking && troop->WillRevive()) troop->RemoveVirtualHealth(false);
  if (splitShare > kNoEvent) {
    co_await Seconds(splitShare * duration);
    DoSplit();
    ShowDeathEffect();
  }
  // Without a split event the share is close to 0, so this wait covers practically the whole clip.
  co_await Seconds((1 - splitShare) * duration);
  // Asked only now, at the end of the clip. OnDead sets isDead, which makes the answer no.
  if (troop->WillRevive()) {
    troop->Revive();
  } else {
    Deactivate();
  }
}

Task<> TroopAnimationController::TeleportRoutine(float duration, Half half) {
  co_await Seconds(duration);
  half == Half::Out ? TeleportOut() : TeleportIn();
}

Task<> TroopAnimationController::SpecialMoveRoutine(float duration, float eventShare, Half half) {
  if (eventShare > kNoEvent) {
    co_await Seconds(eventShare * duration);
    half == Half::Out ? DisappearToGround() : AppearFromGround();
  }
  co_await Seconds((1 - eventShare) * duration);
  // First, because a mole that finds nobody to dig towards begins to surface at once.
  ResetBusyAnimation();
  // Half::Out ends with the troop set moving, Half::In with it set to attack.
  half == Half::Out ? troop->ChangeMoveState() : troop->ChangeAttackState();
  if (half == Half::In) Utils::PlayMoveOrIdle(*troop);
}

Task<> TroopAnimationController::LevelUpRoutine(float duration) {
  co_await Seconds(duration);
  Utils::PlayAnim(*troop, State::IDLE);
}

Task<> TroopAnimationController::Deactivate() {
  // Reads the flag and clears it in one step. After a split the troop stays 0.2 seconds longer;
  // otherwise the wait is 0.
  co_await Seconds(std::exchange(splitOnDeath, false) ? kAfterSplitSeconds : 0);
  const bool hasBurst =
      IsSelfDestructing(troop->troopClass) || (troop->troopClass == TroopClass::SLIME && troop->inGameLevel != 1);
  // Self-destructing troops go without this effect, and so does a slime of any level but 1.
  // DeathRoutine shows it at the split, so a slime that has split there does not get it twice.
  if (!hasBurst) ShowDeathEffect();
  troop->Deactivate();
  co_await Seconds(troop->troopClass == TroopClass::TNT ? kSmokeSeconds : 0);
  // Comes after the troop's own Deactivate, and for a TNT 0.75 seconds later, so until then the
  // holder still has the troop.
  TroopsHolder::Ins()->RemoveTroop(troop->sideId, *troop);
}

void TroopAnimationController::OnClipEvent(const std::string& name) {
  if (name == "DoExplode") {
    DoExplode();
  } else if (name == "DoSpawn") {
    DoSpawn();
  } else {
    // Names must match exactly. An unknown one is logged and the clip plays on.
    LogError("A troop's clip has the unknown event '{}'", name);
  }
}

void TroopAnimationController::StartAttack() const { troop->PlaySound(SoundType::START_ATTACK); }

void TroopAnimationController::DoAttack() {
  troop->PlaySound(SoundType::DO_ATTACK);
  troop->strategy->Strike();
}

void TroopAnimationController::DoSplit() {
  auto* split = troop->FindAbility<SplitOnDeath>();
  if (!split) return;
  // Set only when the ability exists, so a troop without it gets no extra wait in Deactivate.
  splitOnDeath = true;
  split->OnDeath();
}

void TroopAnimationController::DoExplode() {
  troop->DropClaimOn(troop->target);
  if (auto* explode = troop->FindAbility<ExplodeOnDeath>()) explode->Attack();
}

void TroopAnimationController::DoSpawn() {
  if (auto* spawn = troop->FindAbility<SpawnOnDeath>()) spawn->Attack();
}

void TroopAnimationController::TeleportOut() {
  onTeleportOut();
  troop->Evade();
}

void TroopAnimationController::TeleportIn() {
  onTeleportIn();
  // The listeners of onTeleportIn run first, while the troop is not yet marked as targetable by
  // this step.
  troop->targetable = true;
}

void TroopAnimationController::DisappearToGround() const { troop->PlaySound(SoundType::START_SPECIAL_MOVE); }

void TroopAnimationController::AppearFromGround() {
  troop->ShowShadow();
  MoleHandler::Ins()->Remove(*troop);
  troop->PlaySound(SoundType::END_SPECIAL_MOVE);
}

void TroopAnimationController::ResetBusyAnimation() { troop->busyAnimation = false; }

void TroopAnimationController::ShowDeathEffect() const {
  GameplayManager::Ins()->Init(*troop, troop->sideId, troop->deathVFXPosition->Position());
}

}  // namespace brontel
