#pragma once

#include "core/prelude.h"

namespace brontel {

// Calls back when all the troops that open a round with a move of their own have made it, or after five seconds.
class SyncTroopDelayPhase : public Object {
 public:
  void Register(int count, Handler<> callback);
  // Every notice from the last expected one on calls back, and ends the time-outs of all barriers.
  void NotifyOneCompleted();

 private:
  Routine TimeOut(Component& host);

  int totalCount = 0;
  int completedCount = 0;
  Handler<> onComplete;
};

}  // namespace brontel
