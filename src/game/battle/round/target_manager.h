#pragma once

#include <array>

#include "core/singleton_component.h"
#include "game/battle/round/troop_list.h"

namespace brontel {

// Gives the troops that are listed as idle another look for a target. A request made during a pass adds a pass
// instead of nesting one.
class TargetManager : public SingletonComponent<TargetManager> {
 public:
  void Init(int sideId);
  void Reset() { passes = {}; }

  std::array<TroopList, 2> noTarget;  // By side.

 private:
  struct Passes {
    int counter = 0;
    bool running = false;
  };

  void CalcTarget(int sideId);

  std::array<Passes, 2> passes;

  FIELDS(TargetManager, (SingletonComponent))
};

}  // namespace brontel
