/*
 * Reduces both kinds of collider to one world shape, a core box with a radius around it, and
 * enters or removes them in the physics as they are switched.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace engine {

Vec2 Collider::Shape::ClosestPoint(Vec2 point) const {
  const Vec2 core = glm::clamp(point, center - extent, center + extent);
  const float distance = glm::distance(core, point);
  // A point within the radius is its own answer, which also keeps a distance of 0 out of the
  // division.
  return distance <= radius ? point : core + (point - core) * (radius / distance);
}

void Collider::OnEnabled() { Physics::Current().Add(*this); }

void Collider::OnDisabled() { Physics::Current().Remove(*this); }

Collider::Shape CircleCollider::WorldShape() const {
  const Affine& place = GetNode().WorldTransform();
  // A circle stays round: under scales of 2 and 3 the larger counts, so radius 0.5 becomes 1.5.
  const float scale = std::sqrt(std::max(glm::dot(place.x, place.x), glm::dot(place.y, place.y)));
  return {.center = place(offset), .radius = radius * scale};
}

Collider::Shape BoxCollider::WorldShape() const {
  const Affine& place = GetNode().WorldTransform();
  return {.center = place(offset), .extent = size * Vec2(glm::length(place.x), glm::length(place.y)) * 0.5f};
}

}  // namespace engine
