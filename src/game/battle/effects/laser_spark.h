/*
 * Moves a spark in a straight line and switches its node off when the timer runs out; Initialize
 * rewinds the timer, so a pooled spark can fly again.
 */
#pragma once

#include "game/battle/field/battle_math.h"

namespace brontel {

// Flies straight on for a moment.
class LaserSpark final : public Component {
 public:
  void Initialize(Vec2 heading) {
    direction = Normalized(heading);
    timer = lifetime;
    GetNode().SetRotation(Utils::AngleOf(direction));
  }

  void OnFrame() override {
    GetNode().SetPosition(GetNode().Position() + direction * speed * DeltaTime());
    timer -= DeltaTime();
    if (timer <= 0) GetNode().SetActive(false);
  }

 private:
  // With the default values a spark covers about 5 * 0.3 = 1.5 units.
  float speed = 5;
  float lifetime = 0.3f;
  float timer = 0;
  Vec2 direction;

  FIELDS(LaserSpark, (Component), speed, lifetime)
};

}  // namespace brontel
