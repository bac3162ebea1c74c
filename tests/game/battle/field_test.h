#pragma once

#include "game/battle/round/round_manager.h"
#include "game/battle/round/troop_formation.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/troop.h"
#include "sparring/sparring.h"
#include "support/world_test.h"

namespace brontel {

// A battlefield with the game's own troops, and no match.
class FieldTest : public support::WorldTest {
 protected:
  static TroopsHolder& Holder() { return *TroopsHolder::Ins(); }
  static RoundManager& Round() { return *RoundManager::Ins(); }

  // A troop that will begin the fight at that point, without a glide.
  Troop& Put(int side, TroopClass troopClass, Vec2 position, int level = 1) {
    return *placed.emplace_back(Round().Spawn(side, troopClass, level), position).first;
  }

  void Begin() {
    for (const int side : kSides) Round().GetFormation(side).StartMoveToCorrectPosition();
    sparring.Begin();
    for (const auto& [troop, position] : placed) {
      troop->StandWithScale({1, 1});
      troop->GetNode().SetPosition(position);
    }
    for (const auto& [troop, position] : placed) troop->SetTarget(nullptr);
    for (const auto& [troop, position] : placed) troop->RecalculateTarget();
  }

  // It stands where it is, does nothing and takes a great deal.
  static void MakeDummy(Troop& troop) {
    troop.health = troop.virtualHealth = troop.mHealth = kDummyHealth;
    troop.SetMovable(false);
    troop.busyAnimation = true;
  }
  static float DamageTo(const Troop& dummy) { return kDummyHealth - dummy.health; }
  static void Kill(Troop& troop) { troop.ReceiveDamage({.amount = troop.health, .reduceVirtualHp = true}); }

  Sparring sparring;

 private:
  static constexpr float kDummyHealth = 20000;

  std::vector<std::pair<Ref<Troop>, Vec2>> placed;
};

}  // namespace brontel
