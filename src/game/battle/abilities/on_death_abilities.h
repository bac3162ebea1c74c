#pragma once

#include "game/battle/abilities/ability.h"

namespace brontel {

// The troop falls, and at the end of its clip gets up again whole; once in a round.
class ReviveOnDeath final : public IOnDeathAbility {
 public:
  using IOnDeathAbility::IOnDeathAbility;

  void OnDeath() override;
};

// Something that the troop leaves behind, when an event of its clip says so.
class PartingAttack : public IOnDeathAbility {
 public:
  using IOnDeathAbility::IOnDeathAbility;

  virtual void Attack() = 0;
  void OnDeath() override;
  void ResetAbility() override;
};

// A blast, on the clip event "DoExplode".
class ExplodeOnDeath final : public PartingAttack {
 public:
  using PartingAttack::PartingAttack;

  void Attack() override;
};

// A pool, on the clip event "DoSpawn".
class SpawnOnDeath final : public PartingAttack {
 public:
  using PartingAttack::PartingAttack;

  void Attack() override;
};

}  // namespace brontel
