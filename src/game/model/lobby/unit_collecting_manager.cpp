/*
 * Passes the pending amounts kept by GameManager to the effects that show them arriving. Diamonds
 * are not part of the end of match sequence and need their own call.
 */
#include "game/model/lobby/unit_collecting_manager.h"

#include "game/model/lobby/game_manager.h"

namespace brontel {

void UnitCollectingManager::EndMatchCollecting() {
  TriggerTrophiesCollecting();
  TriggerCardFragmentCollecting();
}

void UnitCollectingManager::TriggerCardFragmentCollecting(int amount) {
  // Only kPendingAmount, which is -1, stands for the pending fragments; an amount of 0 is passed
  // on as 0.
  cardEndMatch->ShowCollectingUnitAnimation(amount == kPendingAmount ? GameManager::Ins()->GetBendingCardFragments()
                                                                     : amount);
}

void UnitCollectingManager::TriggerDiamondCollecting() {
  diamondEndMatch->ShowCollectingUnitAnimation(GameManager::Ins()->GetBendingDiamonds());
}

void UnitCollectingManager::TriggerTrophiesCollecting() {
  trophyEndMatch->ShowCollectingUnitAnimation(GameManager::Ins()->GetBendingTrophies());
}

void UnitCollectingManager::CompleteMilestoneCollecting(int cardFragments) {
  cardCompleteMilestone->ShowCollectingUnitAnimation(cardFragments);
}

}  // namespace brontel
