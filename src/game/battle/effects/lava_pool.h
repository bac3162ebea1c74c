#pragma once

#include <map>

#include "core/singleton_component.h"
#include "game/battle/effects/loop_sound.h"
#include "game/battle/projectiles/projectile.h"

namespace engine {
class Collider;
}

namespace brontel {

// Hurts the enemies that stand in it, each at once and then at every interval.
class LavaPool final : public Projectile {
 public:
  // Leaves one where the troop stands, as the attributes of a SPAWN attack or ability describe it.
  static void Drop(Troop& troop, const NamedValues& attributes);

  void OnAttached() override;
  void Init(const Troop& troop, float damage, float duration, float attackInterval);
  void Deactivate() override;

 private:
  struct Visitor {
    bool isInside = false;
    Routine ticks;
  };

  void NoteCrossing(const Collider& collider, bool isInside);
  Routine Burn(float duration);
  Routine Hurt(Ref<Troop> troop);
  Routine Dry();

  // The side that it spares.
  int sideId = 0;
  float damageAmount = 10;
  float damageInterval = 0.5f;
  std::map<int, Visitor> troopsInLava;  // By their nodes' ids.

  FIELDS(LavaPool, (Projectile), sideId)
};

// One bubbling for all pools, and the order in which they are drawn: a new one beneath the old.
class LavaPoolHandler final : public SingletonComponent<LavaPoolHandler>, public LoopSound {
 public:
  static constexpr int kFirstLayer = -1;

  LavaPoolHandler() : LoopSound(TroopsConfig::SoundType::PROJECTILE_HIT) {}

  int layer = kFirstLayer;

  FIELDS(LavaPoolHandler, (SingletonComponent))
};

}  // namespace brontel
