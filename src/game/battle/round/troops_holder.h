#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "core/singleton_component.h"
#include "engine/physics/physics.h"
#include "game/battle/round/troop_list.h"
#include "game/battle/sides.h"
#include "game/model/config/card_config.h"

namespace brontel {

// The troops of both sides. A side's army lasts the match, and all of it takes the field in every battle round; its
// active troops are those still in the fight, with whatever has been split off or brought in.
class TroopsHolder : public SingletonComponent<TroopsHolder> {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  const TroopList& GetTroops(int sideId) const { return sides.at(sideId).active; }
  // Grows whenever a troop joins or leaves either side's active list.
  std::uint64_t ActiveChanges() const { return activeChanges; }
  const TroopList& GetExistingTroops(int sideId) const { return sides.at(sideId).army; }
  // The army's troops of one class and level, in the order in which they joined.
  const TroopList& GetTroopsWithType(int sideId, TroopClass troopClass, int level) const;
  LayerMask GetEnemyLayer(int sideId) const { return troopLayers.at(OtherSide(sideId)); }
  float GetHealth(int sideId) const { return sides.at(sideId).health; }
  float GetHealthConvertRate(int sideId) const;

  // Whether such a card may be dealt to the side.
  bool CanSpawn(int sideId, TroopClass troopClass, int level, CardConfig::CardType type) const;
  // The effects of the cards.
  void AddTroops(TroopClass troopClass, int level, int sideId, int count);
  void DoubleTroop(TroopClass troopClass, int level, int sideId);
  void UpgradeTroop(TroopClass troopClass, int level, int sideId);
  void MergeTroop(TroopClass troopClass, int level, int sideId);

  void AddTroop(Troop& troop, int sideId);
  void RemoveTroopForever(int sideId, Troop& troop);
  // Out of the army, though it stays on the field and still counts for the cards.
  void RemoveTroopFromMatch(int sideId, Troop& troop);
  // For this battle round only.
  void AddTroopAtRuntime(Troop& troop, int sideId);
  void RemoveTroop(int sideId, Troop& troop);
  // Ends the battle round if the side has no troops left. When both have none, the opponent loses.
  void CheckRoundEnd(int sideId);
  void ReduceHealth(int sideId, float amount) { IncreaseHealth(sideId, -amount); }
  void IncreaseHealth(int sideId, float amount);

  void ResetFormation();
  void ActivateOnStart();
  void RecalculateTargets(int sideId, bool ignoreTNT);
  void ClearTroopsAtRoundEnd() { CounterToClear(); }
  void ClearTroops();

 private:
  struct Side {
    TroopList active;
    TroopList army;
    std::map<std::pair<TroopClass, int>, TroopList> groups;
    float health = 0;
    float maxHealth = 0;
  };

  // Makes each `count` troops of a class and level into one of the next level.
  void Promote(TroopClass troopClass, int level, int sideId, int count);
  void LeaveArmy(int sideId, Troop& troop);
  void RegisterBarriers();
  void UpdateTargetAtRuntime(int sideId);
  Routine CounterToClear();

  std::array<LayerMask, 2> troopLayers{MaskOf(kUserSide), MaskOf(kOpponentSide)};
  std::array<Side, 2> sides;
  std::uint64_t activeChanges = 0;
  // Troops with a round-begin ability that have joined in this match, even those that have been replaced since.
  int delayedTroops = 0;

  FIELDS(TroopsHolder, (SingletonComponent), troopLayers)
};

}  // namespace brontel
