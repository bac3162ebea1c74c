#pragma once

#include "core/prelude.h"

namespace korvel::RectExt {

// The corner with the least x and y, which is the top left only where y runs downwards.
inline Vec2 TopLeft(const Rect& rect) { return rect.min; }
inline Vec2 Center(const Rect& rect) { return rect.Center(); }

inline Rect ScaleSizeBy(const Rect& rect, Vec2 scale, Vec2 pivotPoint) {
  return {pivotPoint + (rect.min - pivotPoint) * scale, pivotPoint + (rect.max - pivotPoint) * scale};
}
inline Rect ScaleSizeBy(const Rect& rect, float scale, Vec2 pivotPoint) {
  return ScaleSizeBy(rect, Vec2(scale), pivotPoint);
}
inline Rect ScaleSizeBy(const Rect& rect, Vec2 scale) { return ScaleSizeBy(rect, scale, rect.Center()); }
inline Rect ScaleSizeBy(const Rect& rect, float scale) { return ScaleSizeBy(rect, Vec2(scale)); }

}  // namespace korvel::RectExt
