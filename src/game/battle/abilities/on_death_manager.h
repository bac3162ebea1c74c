#pragma once

#include <vector>

namespace brontel {

class IOnDeathAbility;

// Sets off a troop's on-death abilities, one of each kind, and only once until it is reset.
class OnDeathManager {
 public:
  void AddAbility(IOnDeathAbility& ability);
  void Execute();
  void Reset() { *this = {}; }

 private:
  std::vector<IOnDeathAbility*> abilities;
  bool hasRun = false;
};

}  // namespace brontel
