#pragma once

#include "core/prelude.h"

// Anchoring presets for the rectangle of a node.
namespace korvel::LayoutRectExt {

// Puts both anchors and the pivot on one point of the parent.
void AnchorAt(Node& rect, Vec2 point, Vec2 size, Vec2 anchorPosition);

inline void TopLeft(Node& rect, Vec2 size, Vec2 anchorPosition) { AnchorAt(rect, {0, 1}, size, anchorPosition); }
inline void TopCenter(Node& rect, Vec2 size, Vec2 anchorPosition) { AnchorAt(rect, {0.5f, 1}, size, anchorPosition); }
inline void TopRight(Node& rect, Vec2 size, Vec2 anchorPosition) { AnchorAt(rect, {1, 1}, size, anchorPosition); }
inline void MidLeft(Node& rect, Vec2 size, Vec2 anchorPosition) { AnchorAt(rect, {0, 0.5f}, size, anchorPosition); }
inline void MidCenter(Node& rect, Vec2 size, Vec2 anchorPosition) { AnchorAt(rect, Vec2(0.5f), size, anchorPosition); }
inline void MidRight(Node& rect, Vec2 size, Vec2 anchorPosition) { AnchorAt(rect, {1, 0.5f}, size, anchorPosition); }
inline void BottomLeft(Node& rect, Vec2 size, Vec2 anchorPosition) { AnchorAt(rect, {0, 0}, size, anchorPosition); }
inline void BottomCenter(Node& rect, Vec2 size, Vec2 anchorPosition) {
  AnchorAt(rect, {0.5f, 0}, size, anchorPosition);
}
inline void BottomRight(Node& rect, Vec2 size, Vec2 anchorPosition) { AnchorAt(rect, {1, 0}, size, anchorPosition); }

// These also reset the scale. `size` is what the rectangle has beyond its parent's.
void FitParent(Node& rect, Vec2 size = {}, Vec2 anchorPosition = {});
void MidStretch(Node& rect, float height, float posY = 0);
void TopStretch(Node& rect, float height, float posY = 0);
void BottomStretch(Node& rect, float height, float posY = 0);
// Despite its name, along the parent's left edge.
void RightStretch(Node& rect, float width, float posX = 0);

// Where the source appears on the screen, in the target's own space. Each is seen through the camera that shows it.
Vec2 ConvertToPositionOfTarget(const Node& source, const Node& target);

}  // namespace korvel::LayoutRectExt
