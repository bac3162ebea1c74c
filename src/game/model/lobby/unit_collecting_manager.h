#pragma once

#include "core/singleton_component.h"

namespace brontel {

// Icons that fly to a counter.
class CollectingEffect {
 public:
  virtual ~CollectingEffect() = default;
  virtual void ShowCollectingUnitAnimation(int amount) = 0;
};

// Starts the flights that show pending rewards arriving.
class UnitCollectingManager : public SingletonComponent<UnitCollectingManager> {
 public:
  static constexpr int kPendingAmount = -1;

  void TriggerEndMatchCollecting() { EndMatchCollecting(); }
  void TriggerCardFragmentCollecting(int amount = kPendingAmount);
  void TriggerDiamondCollecting();
  void TriggerTrophiesCollecting();
  void TriggerCompleteMilestoneCollecting(int cardFragments) { CompleteMilestoneCollecting(cardFragments); }

  // The pending trophies, then the pending card fragments.
  void EndMatchCollecting();
  void CompleteMilestoneCollecting(int cardFragments);

 private:
  Ref<CollectingEffect> diamondEndMatch;
  Ref<CollectingEffect> trophyEndMatch;
  Ref<CollectingEffect> cardEndMatch;
  Ref<CollectingEffect> cardCompleteMilestone;

  FIELDS(UnitCollectingManager, (SingletonComponent), diamondEndMatch, trophyEndMatch, cardEndMatch,
         cardCompleteMilestone)
};

}  // namespace brontel
