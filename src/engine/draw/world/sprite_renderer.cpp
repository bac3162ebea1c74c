/*
 * Draws one sprite scaled from art units to the node's units, mirrored by a negative scale when
 * flipped.
 */
#include "engine/draw/world/sprite_renderer.h"

#include "engine/draw/painter.h"

namespace engine {

Vec2 SpriteRenderer::Size() const { return sprite.Size() / pixelsPerUnit; }

void SpriteRenderer::Draw(Painter& painter) const {
  painter.DrawSprite(sprite, Affine::From({0, 0}, 0, Vec2(flipX ? -1 : 1, flipY ? -1 : 1) / pixelsPerUnit));
}

}  // namespace engine
