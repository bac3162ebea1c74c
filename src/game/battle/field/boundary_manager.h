#pragma once

#include "core/prelude.h"

namespace brontel {

// Keeps four walls along the edges of the field, so that pushed troops stay on it.
class BoundaryManager : public Component {
 public:
  void OnFrame() override;
  void PlaceWalls();

 private:
  void PlaceWall(Node& wall, Vec2 outward) const;
  static void SyncCollider(const Node& wall);

  Ref<Node> boundaryRect;
  Ref<Node> top;
  Ref<Node> bottom;
  Ref<Node> left;
  Ref<Node> right;
  Vec2 fittedSize;

  FIELDS(BoundaryManager, (Component), boundaryRect, top, bottom, left, right)
};

}  // namespace brontel
