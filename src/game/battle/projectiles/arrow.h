/*
 * Gives the shared arc flight the arrow's curve and a landing of its own.
 */
#pragma once

#include "game/battle/projectiles/trajectory_projectile.h"

namespace brontel {

class Arrow final : public TrajectoryProjectile {
 public:
  Arrow() : TrajectoryProjectile(TrajectoryManager::Arc::Arrow) {}

 private:
  void Attack() override;

  FIELDS(Arrow, (TrajectoryProjectile))
};

}  // namespace brontel
