#pragma once

#include "game/battle/abilities/ability.h"

namespace brontel {

// The troop vanishes, and lands behind the enemy that stands furthest back.
class TeleportOnRoundBegin final : public IOnRoundBeginAbility {
 public:
  TeleportOnRoundBegin(Troop& troop, TroopsConfig::Ability ability, int abilityLevel);

  void OnRoundBegin(SyncTroopDelayPhase& roundTracker) override;

  // A troop has landed.
  static inline const WorldLocal<Event<Troop&>> OnTroopTeleport;

 private:
  Routine Execute(Troop& host);
  void Teleport();
  void TeleportOut();
  void TeleportIn();

  Vec2 newPos;
  Ref<SyncTroopDelayPhase> tracker;
};

}  // namespace brontel
