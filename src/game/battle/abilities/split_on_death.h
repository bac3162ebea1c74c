#pragma once

#include "game/battle/abilities/ability.h"

namespace brontel {

// The dying troop falls apart into troops of the level below, which fight for the rest of the round.
class SplitOnDeath final : public IOnDeathAbility {
 public:
  using IOnDeathAbility::IOnDeathAbility;

  void OnDeath() override;

 private:
  Troop& RequirePiece(const NamedValues& attributes) const;
  void Release(Troop& piece, int index, int count) const;
};

}  // namespace brontel
