#pragma once

#include "engine/audio/voice.h"
#include "game/battle/projectiles/projectile.h"
#include "game/battle/projectiles/trajectory_manager.h"

namespace brontel {

// Flies an arc, which is drawn as a rise on the screen, to a target that it follows for as long as that can be hit.
class TrajectoryProjectile : public Projectile {
 public:
  explicit TrajectoryProjectile(TrajectoryManager::Arc type) : type(type) {}

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void Deactivate() override { GetNode().SetActive(false); }

  virtual void SetAttr(Troop& shooter);
  // Whatever the speed, a flight takes from 0.8 to 1 second.
  void InitializeProjectile(Vec2 start, Troop& victim, float speed, float arcHeight);

 protected:
  // It has landed.
  virtual void Attack();

  Ref<Troop> troop;
  Ref<Troop> target;  // Absent once it can no longer be hit.
  Ref<Node> shadowObject;
  Vec2 targetPosition;
  float attack = 0;

 private:
  void ChangeTarget(Troop& replacement) { target = replacement; }
  void HandleAssassinTeleport(Troop& teleported);
  void FollowTarget();
  void TurnAlong(Vec2 move);
  void PlaceShadow(Vec2 ground, float height) const;

  const TrajectoryManager::Arc type;
  Ref<Node> arrowObject;
  // The square of the distance from its aim at which it has landed.
  float attackRange = 0.5f;
  Ref<Troop> launchedAt;
  Voice loopController;
  Vec2 startPosition;
  float maxArcHeight = 0;
  float currentTravelTime = 0;
  float inverseTravelTime = 1;
  // The progress after which it keeps its heading.
  float durationCap = 1;
  bool hasHit = true;

  FIELDS(TrajectoryProjectile, (Projectile), arrowObject, shadowObject, attackRange)
};

}  // namespace brontel
