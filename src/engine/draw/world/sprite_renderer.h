#pragma once

#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace engine {

// A sprite in the world, with its origin on the node.
class SpriteRenderer : public Renderer {
 public:
  // In the node's own space.
  Vec2 Size() const;
  void Draw(Painter& painter) const override;

  Sprite sprite;
  // Art units to one unit of the node's space.
  float pixelsPerUnit = kPixelsPerUnit;
  bool flipX = false;
  bool flipY = false;

  FIELDS(SpriteRenderer, (Renderer), sprite, pixelsPerUnit, flipX, flipY)
};

}  // namespace engine
