/*
 * Reruns the target search for a side's idle troops until no requested pass is left.
 */
#include "game/battle/round/target_manager.h"

#include "game/battle/troops/troop.h"

namespace brontel {

void TargetManager::Init(int sideId) {
  ++passes.at(sideId).counter;
  if (!passes[sideId].running) CalcTarget(sideId);
}

void TargetManager::CalcTarget(int sideId) {
  Passes& side = passes[sideId];
  side.running = true;
  for (; side.counter > 0; --side.counter) {
    // Walks a copy, so that noTarget may change during the search.
    for (const Ref<Troop>& troop : TroopList(noTarget[sideId])) troop->RecalculateTarget();
  }
  side.running = false;
}

}  // namespace brontel
