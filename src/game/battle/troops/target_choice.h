#pragma once

#include "game/battle/round/troop_list.h"

namespace brontel {

// Picks one of a side's active troops for an attacker; on a tie, the first in the list. Once any mole has dived in a
// round, no mole is picked that has yet to surface.
class TargetChoice {
 public:
  enum class Among {
    Targetable,
    // Also the doomed: all that can still be hurt.
    Living,
  };

  // While one of these exists, no troop may move. Choices then use a flat copy of a side's places, taken when one
  // first asks about that side, which gives the same troops several times faster, and the nearest is looked for only
  // in the cells around. A troop that joins or leaves the active list meanwhile has the copy taken again.
  class Standstill {
   public:
    Standstill();
    Standstill(const Standstill&) = delete;
    Standstill& operator=(const Standstill&) = delete;
    ~Standstill();
  };

  explicit TargetChoice(int victimSide);

  // These three give null when there is none.
  Troop* Nearest(Among among, Vec2 from) const;
  // The one that stands furthest back.
  Troop* Furthest(Among among) const;
  Troop* AnyLiving() const;

 private:
  bool IsCandidate(const Troop& troop, Among among) const;
  template <class Key>
  Troop* Least(Among among, Key key) const;

  int victimSide;
  const TroopList& troops;
  bool molesHide;
};

}  // namespace brontel
