#pragma once

#include "core/singleton_component.h"
#include "game/battle/effects/loop_sound.h"
#include "game/battle/projectiles/projectile.h"
#include "game/battle/troops/troop.h"

namespace brontel {

class Bee final : public NonTrajectoryProjectile {
 public:
  void SetAttr(Troop& shooter) override;
  void OnFrame() override;
  // It pops, and is gone when that has been shown.
  void Deactivate() override;

 private:
  void Retarget();
  void SetTarget(Troop* newTarget);
  void OnTargetDeath(Troop& deadTarget);
  void Chase();
  // One that does not loop is its death.
  void PlayBeeAnim(std::string_view name, bool isLoop);
  Routine DeactivateNonTrajectoryProjectile(float delay);

  Ref<Troop> target;
  float speed = 0;
  int frameCounter = 0;
  const Handler<Troop&> onTargetDeath{this, &Bee::OnTargetDeath};

  FIELDS(Bee, (NonTrajectoryProjectile))
};

// One buzz for all bees.
class BeeSoundHandler final : public SingletonComponent<BeeSoundHandler>, public LoopSound {
 public:
  BeeSoundHandler() : LoopSound(TroopsConfig::SoundType::PROJECTILE_FLY) {}

  FIELDS(BeeSoundHandler, (SingletonComponent))
};

}  // namespace brontel
