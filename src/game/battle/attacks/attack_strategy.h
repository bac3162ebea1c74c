#pragma once

#include <memory>

#include "game/model/config/troops_config.h"

namespace brontel {

class Troop;

// How one troop attacks its `attackTarget`.
class IAttackStrategy : public Object {
 public:
  explicit IAttackStrategy(Troop& troop) : troop(troop) {}

  virtual void Attack() = 0;
  // At the hit point of the attack's clip.
  virtual void Strike() { Attack(); }
  // A delayed attack plays its clip itself, and makes no claim.
  virtual bool IsDelayed() const { return false; }
  // How many times one attack deals the troop's damage.
  virtual int GetAttackCount() const { return 1; }

 protected:
  Troop& troop;
};

namespace Utils {

// With the attributes of the class's first entry of that kind. Null for the kinds that only qualify another.
std::unique_ptr<IAttackStrategy> InitAttackStrategy(TroopsConfig::Attack kind, Troop& troop, bool isDelayed);

// The troop's own of the pair of templates at "ProjectilesStart".
const Template& ProjectileTemplateOf(const Troop& troop, const NamedValues& attributes);

}  // namespace Utils
}  // namespace brontel
