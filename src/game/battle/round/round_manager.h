#pragma once

#include <vector>

#include "core/singleton_component.h"
#include "game/battle/match/match_events.h"
#include "game/battle/round/spatial_grid.h"
#include "game/battle/round/sync_troop_delay_phase.h"
#include "game/model/config/troop_class.h"

namespace brontel {

class NonTrajectoryProjectile;
class TrajectoryProjectile;
class Troop;
class TroopFormation;

// After this many battle rounds the cards that add troops add many more.
constexpr bool IsDeathMatch(int roundsFought) { return roundsFought >= 5; }

// Makes the troops that cards add, starts and ends a battle round, and clears away what the fight leaves lying.
class RoundManager : public SingletonComponent<RoundManager> {
 public:
  void OnLateFrame() override;

  // These three change a side's army and the rows of its formation, but move no troop to its new slot.
  Troop& Spawn(int sideId, TroopClass troopClass, int level);
  // Puts a new troop in the slot of `old`, which leaves the army.
  Troop& Swap(int sideId, TroopClass classIn, int levelIn, Troop& old);
  void Despawn(int sideId, Troop& troop);
  TroopFormation& GetFormation(int sideId) const;

  void StartRound();
  // Since the battle round began.
  double RoundSeconds() const { return ScaledTime() - roundStart; }
  void ActivateAbilities();
  Task<> EndRound(int loserId);
  // For the next match.
  void ResetState();

  SyncTroopDelayPhase& GetSyncTroopDelayPhaseTracker() { return tracker; }
  const SpatialGrid& Grid() const { return grid; }

  void AddProjectile(TrajectoryProjectile& projectile);
  void AddNonTrajectoryProjectile(NonTrajectoryProjectile& projectile);
  void AddToRemoveOnRoundEnd(Node& effect) { removeOnRoundEnd.emplace_back(effect); }
  void RemoveTrajectoryProjectiles();
  void RemoveNonTrajectoryProjectiles();
  void RemoveOnRoundEnd();

  bool roundOnGoing = false;
  // The battle rounds started in this match.
  int roundCounter = 0;
  // A second after a side has run out of troops.
  Event<BattleRoundEndEventArgs> onBattleRoundEnd;

 private:
  Routine CounterToReset();

  Ref<TroopFormation> blueFormation;
  Ref<TroopFormation> redFormation;
  SpatialGrid grid{1};
  SyncTroopDelayPhase tracker;
  std::vector<Ref<TrajectoryProjectile>> projectiles;
  std::vector<Ref<NonTrajectoryProjectile>> nonTrajactoryProjectiles;
  std::vector<Ref<Node>> removeOnRoundEnd;
  float timer = 0;
  double roundStart = 0;

  FIELDS(RoundManager, (SingletonComponent), blueFormation, redFormation)
};

}  // namespace brontel
