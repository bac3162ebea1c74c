/*
 * Takes a pooled troop through its battle rounds. Activate wipes what the last round left and
 * holds the troop busy on its slot, StartBattle releases it and picks a target, OnFrame then
 * drives the current state and the timers, and Deactivate takes it off the field. `isBusy` marks a
 * hold from outside the states, whereas `busyAnimation` stops the whole frame update.
 */
#include "game/battle/troops/troop.h"

#include "engine/draw/world/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/battle/attacks/attack_strategy.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/round/round_manager.h"
#include "game/battle/troops/troop_animation.h"
#include "game/battle/troops/troop_animation_controller.h"
#include "game/model/config/game_config.h"
#include "game/model/sound/sound_manager.h"

namespace brontel {
namespace {

using State = TroopsConfig::State;

constexpr float kImmovableMass = 200000;
constexpr float kFlipDelaySeconds = 0.8f;
constexpr float kRetargetSeconds = 0.5f;
constexpr float kLongRange = 5;
// In attack intervals.
constexpr float kShortRangePatience = 1.5f;
constexpr float kLongRangePatience = 1.3f;

}  // namespace

Troop::Troop(TroopClass troopClass) : troopClass(troopClass) {}

Troop::~Troop() = default;

void Troop::OnAttached() {
  Node& node = GetNode();
  body = node.Get<Body>();
  circleCollider2D = node.Get<CircleCollider>();
  shadowSpriteRenderer = node.GetInChildren<SpriteRenderer>();
  animationController = node.GetInChildren<TroopAnimationController>();
  sortingOrderPivotOffset = animationController->PivotPosition() - node.Position();
  // The template's scale, kept for ResetScale to bring back.
  scaleX = node.Scale().x;
  scaleY = node.Scale().y;

  troopData = &GameConfig::Ins()->RequireTroopConfig(troopClass);
  ReadStats();
  ChooseAttack();
  CollectAbilities();
}

void Troop::OnEnabled() { Utils::PlayRestPose(*this); }

void Troop::Activate(bool atRunTime) {
  DrawTemperament();
  ForgetLastRound();
  RefreshStats();
  enhancedTroop = atRunTime ? this : nullptr;
  enhancedAnimation = atRunTime;
  SetVisible(true);
  Halt();
  SetMovable(true);
  GetNode().SetPosition(position);
  // Also leaves whatever state the last round ended in for the idle one. The hold lasts until
  // StartBattle clears `isBusy`.
  SetBusy(true);

  // Counted afresh for each activation, since DecreaseOnSurvivingCounter uses it up.
  onSurvivingCounter = 0;
  for (const auto& ability : abilities) {
    ability->ResetAbility();
    if (dynamic_cast<IOnSurvivingAbility*>(ability.get())) ++onSurvivingCounter;
  }
}

void Troop::ForgetLastRound() {
  // A troop that is reused in mid-fight must not hear of its old target's death.
  if (target) target->OnDeath.Remove(onTargetDeath);
  target = attackTarget = killer = nullptr;
  killProjectile = nullptr;
  startHealth = 1;
  timer = 0;
  attacking = isDead = invincible = flipable = exploded = revivedState = undegrounded = knockedBack = false;
  targetable = true;
  OnDeath.Clear();
  OnTrajectoryTargetChanged.Clear();
  onDeathManager.Reset();
  // The claims are merely forgotten here; giving them back to the victims is the work of
  // RemoveVirtualHealth.
  virtualHealthHandler.clear();
  // A death that outlasts the pause between two rounds would take the restored troop off the field.
  animationController->StopTiming();
  ShowTagAlongs();
}

void Troop::StartBattle(bool atRunTime, float interval) {
  busyAnimation = isBusy = false;
  // A full timer lets a troop that joins in mid-fight attack as soon as it has a target.
  attackTimer = atRunTime ? attackInterval : interval;
  circleCollider2D->SetEnabled(!isGliding);
  ActiveFlipX();
  RecalculateTarget();
}

Routine Troop::ActiveFlipX() {
  co_await Seconds(kFlipDelaySeconds);
  flipable = true;
}

void Troop::OnFrame() {
  if (busyAnimation) {
    // A knocked-back troop keeps its velocity, which halting it in each frame would cancel. The
    // attack and retarget timers stand still during such an animation.
    if (!knockedBack) Halt();
    return;
  }
  if (isDead || !RoundManager::Ins()->roundOnGoing) return;
  const float delta = DeltaTime();
  attackTimer += delta;
  currentState->Update();

  timer += delta;
  if (timer < kRetargetSeconds) return;
  timer = 0;
  if (HasWaitedTooLong()) RecalculateTarget();
  // Its health is gone, yet neither `isDead` nor an animation has followed, so the death is
  // started from here.
  if (IsDead() && !busyAnimation) {
    busyAnimation = true;
    Utils::PlayAnim(*this, State::DIE);
  }
}

bool Troop::HasWaitedTooLong() const {
  // Some troops vanish without dying, and a TNT would wait for those for ever.
  if (troopClass == TroopClass::TNT && !(target && target->GetNode().IsActiveInScene())) return true;
  // With an attack interval of 2 seconds, a troop with a range above 5 looks for a new target
  // after 2.6 seconds, and others after 3. A TNT of short range keeps a target that is still on
  // the field.
  if (attackRange > kLongRange) return attackTimer > kLongRangePatience * attackInterval;
  return troopClass != TroopClass::TNT && attackTimer > kShortRangePatience * attackInterval;
}

void Troop::ChangeState(ITroopState& newState, bool forceEnter) {
  // Exit runs while `currentState` is still the old state. Changing to the same state leaves and
  // enters it again.
  currentState->Exit();
  currentState = &newState;
  currentState->Enter(forceEnter);
}

void Troop::SetBusy(bool busy) {
  isBusy = busy;
  // Releasing the troop does not change its state; it stays idle until something else moves it on.
  if (busy) ChangeState(idleState);
}

// Held in place by sheer mass, so it still collides but is hardly pushed.
void Troop::SetMovable(bool movable) { body->mass = movable ? weight : kImmovableMass; }

void Troop::DeactivateOnRoundEnd() {
  Halt();
  if (!busyAnimation && !isDead && troopClass != TroopClass::MOLE) Utils::PlayAnim(*this, State::IDLE);
}

void Troop::Deactivate() {
  ShowTagAlongs();
  if (!IsActiveAndEnabled()) return;
  // Done while the claims are still listed, because ForgetLastRound would drop them without
  // returning them.
  RemoveVirtualHealth(true);
  revivedState = false;
  enhancedTroop = nullptr;
  GetNode().SetActive(false);
}

Vec2 Troop::GetFirePoint(std::size_t index) const {
  // Without fire points, shots leave from the troop's own place. Otherwise the index must be in
  // the list, or `at` throws.
  return firePoint.empty() ? GetNode().Position() : firePoint.at(index)->Position();
}

void Troop::PlaySound(TroopsConfig::SoundType type) const { PlaySound(type, {}); }

void Troop::PlaySound(TroopsConfig::SoundType type, const Handler<Voice>& onLoop) const {
  SoundManager::Ins()->PlayTroopSound(*troopData, Variant(), type, onLoop);
}

}  // namespace brontel
