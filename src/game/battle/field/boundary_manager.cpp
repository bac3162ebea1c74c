#include "game/battle/field/boundary_manager.h"

#include "engine/physics/collider.h"

namespace brontel {
namespace {

// How far the walls reach into the field, as shares of its width and height.
const Vec2 kOverlap{0.02f, 0.012f};

}  // namespace

void BoundaryManager::OnFrame() {
  if (boundaryRect->Size() != fittedSize) PlaceWalls();
}

void BoundaryManager::PlaceWalls() {
  fittedSize = boundaryRect->Size();
  PlaceWall(*top, {0, 1});
  PlaceWall(*bottom, {0, -1});
  PlaceWall(*left, {-1, 0});
  PlaceWall(*right, {1, 0});
}

void BoundaryManager::PlaceWall(Node& wall, Vec2 outward) const {
  const Vec2 distance = (fittedSize + wall.Size()) * 0.5f - kOverlap * fittedSize;
  wall.SetLocalPosition(boundaryRect->LocalPosition() + outward * distance);
  SyncCollider(wall);
}

void BoundaryManager::SyncCollider(const Node& wall) {
  if (const Ref<BoxCollider> collider = wall.Get<BoxCollider>()) {
    collider->size = wall.Size();
    collider->offset = {};
  }
}

}  // namespace brontel
