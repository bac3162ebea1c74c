#pragma once

#include "game/battle/troops/troop.h"

namespace brontel {

// Walks a little, dives, crosses the field unseen and unhurt, and surfaces when its target is in reach.
class Mole final : public Troop {
 public:
  Mole() : Troop(TroopClass::MOLE) {}

  void OnFrame() override;
  void Activate(bool atRunTime) override;
  void StartBattle(bool atRunTime, float interval) override;
  void MoveToward(Vec2 targetPos) override;
  void ChangeMoveState() override;
  void ChangeAttackState() override;
  void MoleAppearFromGround() override;

  // For when the enemy has nobody else to fight. One that is on its way to a target will surface by itself.
  void StopHiding();
  bool IsUnderground() const { return underground; }

 private:
  void Dive();
  void Surface();

  bool underground = false;
  // The seconds of walking before the dive; none when it will not dive any more.
  std::optional<float> moveInterval;
  const ITroopState* previousState = nullptr;
  float sandTimer = 0;

  FIELDS(Mole, (Troop))
};

}  // namespace brontel
