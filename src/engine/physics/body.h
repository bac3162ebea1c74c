#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

// Makes the collider of its node move, push and be pushed, for as long as that collider is enabled. There is no
// gravity and no spin. Writing the node's position overrides the motion.
class Body : public Component {
 public:
  void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }

  // Units per second.
  Vec2 velocity;
  float mass = 1;
  // The share of its speed that it loses per second, roughly.
  float drag = 0;

  FIELDS(Body, (Component), mass, drag)
};

}  // namespace engine
