#pragma once

#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/battle/abilities/ability.h"
#include "game/battle/abilities/on_death_manager.h"
#include "game/battle/sides.h"
#include "game/battle/troops/troop_states.h"
#include "game/model/config/troops_config.h"

namespace engine {
class Renderer;
class Skeleton;
class Voice;
}  // namespace engine

namespace brontel {

class IAttackStrategy;
class NonTrajectoryProjectile;
class TroopAnimationController;

// Their attack is their death, and their death is their attack.
constexpr bool IsSelfDestructing(TroopClass troopClass) {
  return troopClass == TroopClass::TNT || troopClass == TroopClass::WASTER;
}

// One unit on the field. It is made once by its template's pool and then reused: activated for each battle round,
// hidden when it falls. Attacks, abilities and animations are parts of a troop, and work on its state directly.
// Its body is in troop.cpp, and in troop_<topic>.cpp for each topic below.
class Troop : public Component {
 public:
  struct Damage {
    float amount = 0;
    // Loses its oldest claim on the victim.
    Troop* dealer = nullptr;
    // Nobody has claimed this damage.
    bool reduceVirtualHp = false;
    // For an area attack whose claim this damage replaces: the attack on which the claim was reckoned.
    std::optional<float> areaAttack;
    bool forceReceiveDamage = false;
  };

  // Damage that is on its way to a target.
  struct Claim {
    Ref<Troop> target;
    float amount;
  };

  explicit Troop(TroopClass troopClass);
  ~Troop() override;

  void OnAttached() override;
  void OnEnabled() override;
  void OnFrame() override;

  // Makes it whole and puts it on its slot. One activated at run time is the enhanced form of another.
  virtual void Activate(bool atRunTime);
  // At run time it may attack at once; otherwise its attack timer starts at `interval`.
  virtual void StartBattle(bool atRunTime, float interval);
  void DeactivateOnRoundEnd();
  virtual void MoleAppearFromGround() {}
  // Leaves the field, after its death.
  void Deactivate();

  void ChangeState(ITroopState& newState, bool forceEnter = false);
  // When a special move has gone out, and when it has come back.
  virtual void ChangeMoveState() {}
  virtual void ChangeAttackState() {}
  bool CanAct() const { return !isBusy && !isDead; }
  virtual bool GetCanAttack() const { return !isDead && IsAttackReady(); }
  void DecreaseOnSurvivingCounter() { --onSurvivingCounter; }
  void ResetAttack() { attackTimer = attackInterval; }
  void SetBusy(bool busy);
  void SetMovable(bool movable);
  void Halt() { body->velocity = {}; }
  // The centre of its collider, from which all distances are measured.
  Vec2 GetPosition() const { return GetNode().ToWorld(circleCollider2D->offset); }
  Vec2 GetFirePoint(std::size_t index) const;
  TroopVariant Variant() const { return {inGameLevel, revivedState, enhancedTroop != nullptr}; }
  void PlaySound(TroopsConfig::SoundType type) const;
  void PlaySound(TroopsConfig::SoundType type, const Handler<Voice>& onLoop) const;

  template <class Ability>
  Ability* FindAbility() const {
    for (const auto& ability : abilities) {
      if (auto* found = dynamic_cast<Ability*>(ability.get())) return found;
    }
    return nullptr;
  }

  // Stats.
  // What it adds to its side's total.
  float CalcMaxHealth() const;

  // Steering.
  virtual void MoveToward(Vec2 targetPos);
  bool IsInAttackRange(const Troop& other) const;

  // Targeting.
  Troop* FindNewTarget() const;
  void SetTarget(Troop* newTarget);
  void RecalculateTarget() { SetTarget(FindNewTarget()); }
  bool IsUnsurfacedMole() const { return troopClass == TroopClass::MOLE && !undegrounded; }
  // Stops being a target without dying.
  void Evade();
  void DecreaseVirtualHealth(float value) { virtualHealth = std::min(virtualHealth - value, mHealth); }
  // Hands the projectiles that fly at it over to another.
  void ChangeTrajectoryTarget(Troop& newTarget) { OnTrajectoryTargetChanged(newTarget); }
  void DropClaimOn(const Troop* victim);
  // Gives back all its claims.
  void RemoveVirtualHealth(bool onDeath);

  // Damage.
  void ReceiveDamage(const Damage& damage);
  // Also true while it lies waiting for its second life, when `isDead` is not.
  bool IsDead() const { return health <= 0; }
  bool WillRevive() const;
  void Revive();
  void ResetHealth() { health = maxHealth; }
  void OnDead();
  void KnockedBack(float duration);
  void SetInvincible(bool value);
  // Unlike the above, it stays a target.
  void ApplyInvincible(float duration);
  // The projectile dies with this troop.
  void HandleProjectile(NonTrajectoryProjectile& projectile);

  // Look.
  // Turns it round. At a positive scale it faces left.
  void FlipX();
  void StandWithScale(Vec2 scale);
  virtual void SetScale(float newScale) { GetNode().SetUniformScale(newScale); }
  virtual void ResetScale() { GetNode().SetScale({scaleX, scaleY}); }
  // These two shrink the whole troop to nothing, and grow it back.
  virtual void HideCollider();
  virtual void ShowCollider();
  void ShowShadow();
  void HideShadow();
  void SetVisible(bool visible);
  // To its place in the formation, at rest.
  void GlideTo(Vec2 slot);
  void HandleSortingOrder(Vec2 pivot, bool forceUpdate);
  // As if it stood there already.
  void PreHandleSortingOrder(Vec2 place, bool forceUpdate);

  const TroopClass troopClass;

  // From the template.
  int sideId = kUserSide;
  int inGameLevel = 1;  // 0 for what a troop of level 1 splits into.
  Ref<Skeleton> skeletonAnimation;
  Ref<Node> deathVFXPosition;
  std::vector<Ref<Node>> firePoint;
  // What it carries, and where that goes on when it splits.
  std::vector<Ref<Node>> tagAlongs;
  std::vector<Ref<Renderer>> tagAlongMeshRenderers;  // None, or one behind it and one in front.

  const TroopsConfig::TroopConfig* troopData = nullptr;
  Ref<Body> body;
  Ref<CircleCollider> circleCollider2D;
  Ref<TroopAnimationController> animationController;
  std::unique_ptr<IAttackStrategy> strategy;
  std::vector<std::unique_ptr<IAbility>> abilities;
  NamedValues projectileAttr;
  int priority = 0;

  float health = 0;
  float maxHealth = 0;
  // What will be left when all attacks under way have landed; never above `mHealth`.
  float virtualHealth = 0;
  float mHealth = 0;
  float attack = 0;
  float movementSpeed = 0;
  float attackRange = 0;
  float attackInterval = 0;
  float attackTimer = 0;

  Vec2 position;  // Its slot in the formation.
  float scaleX = 1;
  float scaleY = 1;

  bool isDead = false;
  bool targetable = true;
  bool invincible = false;
  bool knockedBack = false;
  bool exploded = false;
  bool undegrounded = false;  // A mole that has surfaced.
  bool attacking = false;
  // An animation plays that must not be interrupted, and the troop does nothing else.
  bool busyAnimation = false;
  bool revivedState = false;
  bool revivedAnimation = false;
  bool enhancedAnimation = false;
  TroopsConfig::State animationIndex = TroopsConfig::State::IDLE;
  int onSurvivingCounter = 0;
  // The unit that has taken its place, or itself if it is such a unit.
  Ref<Troop> enhancedTroop;

  Ref<Troop> target;
  // Of the attack under way, and where it stood when that began.
  Ref<Troop> attackTarget;
  Vec2 targetPosition;
  std::vector<Claim> virtualHealthHandler;
  // The target's virtual health before this troop's last claim.
  float startHealth = 1;
  // Who first claimed the last of its health.
  Ref<Troop> killer;
  Ref<NonTrajectoryProjectile> killProjectile;

  IdleState idleState{*this};
  MoveState moveState{*this};
  AttackState attackState{*this};

  // It is doomed, dead or out of reach; may come several times.
  Event<Troop&> OnDeath;
  // Another unit has taken its place.
  Event<Troop&> OnTrajectoryTargetChanged;

 protected:
  bool IsAttackReady() const { return attackTimer >= attackInterval && target && target->GetNode().IsActiveInScene(); }

  ITroopState* currentState = &idleState;
  // Held by something other than its states.
  bool isBusy = false;

 private:
  void ReadStats();
  void ApplyLevelRatios();
  void ChooseAttack();
  void CollectAbilities();
  void DrawTemperament();
  void RefreshStats();
  float GrowthSinceCreation() const;
  void ForgetLastRound();
  void EndGlide();
  void ShowTagAlongs() const;
  Routine ActiveFlipX();
  bool HasWaitedTooLong() const;

  Vec2 SeparationFromAllies(Vec2 from) const;
  void OnTargetDeath(Troop& deadTarget);
  void RaiseDeath();
  void NoteMissingTarget();

  void SettleVirtualHealth(const Damage& damage, float taken);
  void ChangeTroopState() { revivedState = revivedAnimation = true; }
  void PlayDeath();
  void ClearOnDead();
  Routine RecoverFromKnockBack(float seconds);
  Routine StayInvincible(float seconds);

  float baseHealth = 0;
  float baseAttack = 0;
  float weight = 1;
  float statLevelUpRate = 1;
  int cardLevelAtCreation = 1;
  float attackRangeOffset = 0;
  float rangeOffset = 0;
  bool onFurthestTarget = false;
  float wiggleAmplitude = 0;
  float wiggleFrequency = 0;
  float phaseOffset = 0;
  float steadyAttackInterval = 0;  // Before the troop's own jitter.
  bool flipable = false;
  bool isGliding = false;
  float timer = 0;
  int lastOrder = 10000;
  Vec2 sortingOrderPivotOffset;
  Ref<Renderer> shadowSpriteRenderer;
  OnDeathManager onDeathManager;
  std::vector<Ref<NonTrajectoryProjectile>> projectilesRemoveOnDeath;
  // Made once: a troop changes its target many times a second.
  const Handler<Troop&> onTargetDeath{this, &Troop::OnTargetDeath};

  FIELDS(Troop, (Component), sideId, inGameLevel, skeletonAnimation, deathVFXPosition, firePoint, tagAlongs,
         tagAlongMeshRenderers)
};

}  // namespace brontel
