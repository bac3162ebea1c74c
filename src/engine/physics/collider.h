#pragma once

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

// A shape on the layer of its node, whose size follows the node's scale but not its rotation. It stands still unless
// the node also has a Body.
class Collider : public Component {
 public:
  // An upright box with rounded corners, in the world: a circle has no extent, and a box no radius.
  struct Shape {
    Vec2 center;
    Vec2 extent;
    float radius = 0;

    // A point inside gives itself.
    Vec2 ClosestPoint(Vec2 point) const;
    bool operator==(const Shape&) const = default;
  };

  virtual Shape WorldShape() const = 0;
  Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }

  void OnEnabled() override;
  void OnDisabled() override;

  Vec2 offset;
  // A trigger stops nothing; it reports, after the physics step, the moving colliders that came into it or left it.
  bool isTrigger = false;
  Event<Collider&> onTriggerEnter;
  Event<Collider&> onTriggerExit;

  FIELDS(Collider, (Component), offset, isTrigger)

 private:
  friend class Physics;

  int slot = -1;
};

class CircleCollider final : public Collider {
 public:
  Shape WorldShape() const override;

  float radius = 0.5f;

  FIELDS(CircleCollider, (Collider), radius)
};

class BoxCollider final : public Collider {
 public:
  Shape WorldShape() const override;

  Vec2 size{1, 1};

  FIELDS(BoxCollider, (Collider), size)
};

}  // namespace engine
