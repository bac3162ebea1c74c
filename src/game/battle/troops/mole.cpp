/*
 * Adds a dive to the troop's usual walk and attack. MoveToward counts the walk down and starts the
 * dive, ChangeMoveState hides the mole once it is under, and OnFrame brings it up when the attack
 * state is entered. ChangeAttackState then makes it vulnerable again. `underground` says where it
 * is, while the inherited `undegrounded` says whether it may be picked as a target.
 */
#include "game/battle/troops/mole.h"

#include "game/battle/effects/mole_handler.h"
#include "game/battle/round/recalculate_targets_manager.h"
#include "game/battle/round/round_manager.h"
#include "game/battle/troops/troop_animation.h"

namespace brontel {
namespace {

using State = TroopsConfig::State;

constexpr float kWalkSeconds = 1.5f;

}  // namespace

void Mole::Activate(bool /*atRunTime*/) {
  Troop::Activate(false);
  previousState = currentState;
  underground = false;
  sandTimer = 0;
}

void Mole::StartBattle(bool atRunTime, float interval) {
  moveInterval = kWalkSeconds;
  Troop::StartBattle(atRunTime, interval);
}

void Mole::OnFrame() {
  sandTimer += DeltaTime();
  if (isDead || !RoundManager::Ins()->roundOnGoing) return;
  Troop::OnFrame();
  // Goes on only in a frame that finds a new state: the exchange returns the old one and stores
  // the current one.
  if (std::exchange(previousState, currentState) == currentState) return;
  // Only StartBattle sets the interval, so a mole that stops walking before its 1.5 seconds are
  // over stays above ground for the rest of the battle.
  if (currentState != &moveState) moveInterval.reset();
  if (currentState == &attackState && underground) Surface();
}

void Mole::MoveToward(Vec2 targetPos) {
  if (underground && sandTimer >= MoleHandler::Ins()->interval) {
    sandTimer = 0;
    MoleHandler::Ins()->Init(GetNode().Position());
  }
  if (moveInterval) {
    *moveInterval -= DeltaTime();
    if (*moveInterval <= 0) return Dive();
  }
  Troop::MoveToward(targetPos);
}

void Mole::Dive() {
  MoleHandler& handler = *MoleHandler::Ins();
  // From now on TargetChoice passes over moles that have not surfaced, including those still
  // walking.
  handler.oneAlready = true;
  moveInterval.reset();
  Halt();
  busyAnimation = true;
  movementSpeed *= handler.movementSpeedMultiplier;
  HideShadow();
  Utils::PlayAnim(*this, State::SPECIALMOVE, Utils::Half::Out);
}

void Mole::ChangeMoveState() {
  MoleHandler& handler = *MoleHandler::Ins();
  handler.Init(*this, *this);
  underground = true;
  undegrounded = false;
  SetInvincible(true);
  SetVisible(false);
  // Claims made before the dive no longer count against it.
  virtualHealth = health;
  handler.SyncOf(sideId).NotifyOneCompleted();
}

void Mole::Surface() {
  Halt();
  // Read afresh from the config, which undoes the multiplier that Dive applied.
  movementSpeed = troopData->GetFloat("MovementSpeed");
  SetVisible(true);
  underground = false;
  busyAnimation = true;
  Utils::PlayAnim(*this, State::SPECIALMOVE, Utils::Half::In);
}

void Mole::ChangeAttackState() {
  SetInvincible(false);
  // Set before the enemy side's targets are recalculated, since TargetChoice may skip this mole
  // until then.
  undegrounded = true;
  RecalculateTargetsManager::Ins()->Init(OtherSide(sideId), false);
}

void Mole::MoleAppearFromGround() {
  if (underground && !isDead && !isBusy) Surface();
}

void Mole::StopHiding() {
  if (underground) {
    if (!target) Surface();
  } else if (!isDead && !(busyAnimation && animationIndex == State::SPECIALMOVE)) {
    // A mole still on foot becomes a candidate without surfacing. One in the middle of its special
    // move is left alone.
    undegrounded = true;
  }
}

}  // namespace brontel
