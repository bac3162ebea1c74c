#pragma once

#include "game/model/config/named_values.h"

namespace brontel {

class Troop;

// Hurts and throws back the enemies around a point: fully at the centre, and not at all at the rim.
struct AreaBlast {
  enum class Kind {
    // The attacker has claimed its share of the damage to its `attackTarget`.
    Claimed,
    // Nobody has claimed anything, and even the invincible are thrown back.
    Unclaimed,
  };

  AreaBlast() = default;
  AreaBlast(const NamedValues& attributes, float shakeSeconds);

  void Detonate(Troop& attacker, Vec2 center, float attack, Kind kind = Kind::Claimed) const;

  float aoeRadius = 0;
  float knockbackDistance = 0;
  float knockbackSeconds = 0.5f;
  float screenshakePower = 0;
  float shakeSeconds = 0;
};

}  // namespace brontel
