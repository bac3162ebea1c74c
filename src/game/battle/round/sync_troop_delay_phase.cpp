/*
 * Counts finished troops against an expected number while a time-out runs on MoleHandler;
 * whichever comes first calls back.
 */
#include "game/battle/round/sync_troop_delay_phase.h"

#include "game/battle/effects/mole_handler.h"

namespace brontel {
namespace {

constexpr float kTimeOutSeconds = 5;

}  // namespace

void SyncTroopDelayPhase::Register(int count, Handler<> callback) {
  totalCount = count;
  completedCount = 0;
  onComplete = std::move(callback);
  TimeOut(*MoleHandler::Ins());
}

Routine SyncTroopDelayPhase::TimeOut(Component& /*host*/) {
  co_await Seconds(kTimeOutSeconds);
  std::exchange(onComplete, nullptr)();
}

void SyncTroopDelayPhase::NotifyOneCompleted() {
  if (++completedCount < totalCount) return;
  // Ends the pending time-out, which would otherwise call the same handler again.
  MoleHandler::Ins()->StopAllRoutines();
  onComplete();
}

}  // namespace brontel
