/*
 * Places a node's rectangle by setting its anchors, size and position, and converts positions
 * between nodes by way of the screen. The stretching presets share one helper that also resets the
 * scale; those along an edge set the pivot first.
 */
#include "core/scene/layout_rect_ext.h"

#include "engine/draw/screen.h"

namespace korvel::LayoutRectExt {
namespace {

// Leaves the pivot as it is, which MidStretch and FitParent rely on their caller to have chosen.
void Stretch(Node& rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 anchorPosition) {
  rect.SetUniformScale(1);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetAnchoredPosition(anchorPosition);
  rect.SetSizeDelta(size);
}

void StretchAlongEdge(Node& rect, Vec2 edgeStart, Vec2 edgeEnd, Vec2 size, Vec2 anchorPosition) {
  // The pivot goes to the middle of the edge: (0, 1) to (1, 1) gives (0.5, 1).
  rect.SetPivot(Lerp(edgeStart, edgeEnd, 0.5f));
  Stretch(rect, edgeStart, edgeEnd, size, anchorPosition);
}

}  // namespace

void AnchorAt(Node& rect, Vec2 point, Vec2 size, Vec2 anchorPosition) {
  rect.SetPivot(point);
  rect.SetAnchors(point, point);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(anchorPosition);
}

void FitParent(Node& rect, Vec2 size, Vec2 anchorPosition) {
  constexpr float kNegligibleSquared = 1e-10f;
  // The limit is on the squared length, so a size shorter than 0.00001 becomes exactly zero.
  Stretch(rect, {0, 0}, {1, 1}, glm::dot(size, size) < kNegligibleSquared ? Vec2() : size, anchorPosition);
}

void MidStretch(Node& rect, float height, float posY) { Stretch(rect, {0, 0.5f}, {1, 0.5f}, {0, height}, {0, posY}); }

void TopStretch(Node& rect, float height, float posY) {
  StretchAlongEdge(rect, {0, 1}, {1, 1}, {0, height}, {0, posY});
}

void BottomStretch(Node& rect, float height, float posY) {
  StretchAlongEdge(rect, {0, 0}, {1, 0}, {0, height}, {0, posY});
}

void RightStretch(Node& rect, float width, float posX) {
  StretchAlongEdge(rect, {0, 0}, {0, 1}, {width, 0}, {posX, 0});
}

Vec2 ConvertToPositionOfTarget(const Node& source, const Node& target) {
  return ScreenToLocal(target, LocalToScreen(source, {}));
}

}  // namespace korvel::LayoutRectExt
