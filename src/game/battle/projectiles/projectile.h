#pragma once

#include "core/prelude.h"

namespace engine {
class Skeleton;
}

namespace brontel {

class Troop;

// Something pooled that a troop sends out, and that the end of the round clears away.
class Projectile : public Component {
 public:
  // Does nothing to one that is on its way out already.
  virtual void Deactivate() = 0;

 protected:
  Ref<Skeleton> skeletonAnimation;

  FIELDS(Projectile, (Component), skeletonAnimation)
};

// One that finds its own way to a target of its own choice.
class NonTrajectoryProjectile : public Projectile {
 public:
  // Sends it off.
  virtual void SetAttr(Troop& shooter) = 0;
  // False once it has hit, or the pool has given it to another.
  bool IsFlyingFor(const Troop& shooter) const { return !hit && troop == &shooter; }

  float attack = 0;
  // The target's virtual health before this projectile's claim.
  float startHealth = 0;

 protected:
  Ref<Troop> troop;
  bool hit = true;
  // The square of the distance at which it hits.
  float attackRange = 0.5f;

  FIELDS(NonTrajectoryProjectile, (Projectile), attackRange)
};

}  // namespace brontel
