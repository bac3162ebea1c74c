#pragma once

#include "game/battle/attacks/area_blast.h"
#include "game/battle/projectiles/trajectory_projectile.h"

namespace brontel {

// Explodes where it lands, whether its target is still there or not.
class BombShell final : public TrajectoryProjectile {
 public:
  BombShell() : TrajectoryProjectile(TrajectoryManager::Arc::BombShell) {}

  void SetAttr(Troop& shooter) override;
  void DoAttack();

 private:
  void Attack() override;

  AreaBlast blast;

  FIELDS(BombShell, (TrajectoryProjectile))
};

// Beside a shell's skeleton: carries out the events "DoAttack" and "Deactivate" of its explosion.
class BombShellAnimationController final : public Component {
 public:
  void OnAttached() override;

 private:
  Ref<BombShell> bombShell;

  FIELDS(BombShellAnimationController, (Component), bombShell)
};

}  // namespace brontel
