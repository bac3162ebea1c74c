#pragma once

#include "game/battle/troops/troop.h"

namespace brontel {

// Shows its other pair of hands while it pops into view.
class TNT final : public Troop {
 public:
  TNT() : Troop(TroopClass::TNT) {}

  bool GetCanAttack() const override { return IsAttackReady(); }
  void SetScale(float newScale) override;
  void ResetScale() override;
  void HideCollider() override;
  void ShowCollider() override;

 private:
  void ShowHands(bool normal);
  Task<> RestoreHands();

  // The normal ones, then as many others.
  std::vector<Ref<Node>> hands;

  FIELDS(TNT, (Troop), hands)
};

}  // namespace brontel
