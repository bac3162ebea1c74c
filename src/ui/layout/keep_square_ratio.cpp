/*
 * Resizes a node during the horizontal layout pass from the root canvas's size, and remembers the
 * result.
 */
#include "ui/layout/keep_square_ratio.h"

#include "engine/draw/canvas.h"

namespace korvel {

void KeepSquareRatio::SetLayoutHorizontal() {
  Node& node = GetNode();
  const Canvas* canvas = Canvas::RootOf(node);
  // A node that still has the applied size is left alone; any other size is corrected again.
  if (!canvas || node.Size() == appliedSize) return;
  const Vec2 canvasSize = canvas->GetNode().Size();
  node.SetSize(isHorizontalScreen ? Vec2(node.Size().x, canvasSize.x) : Vec2(canvasSize.y, node.Size().y));
  node.SetAnchoredPosition({});
  appliedSize = node.Size();
}

}  // namespace korvel
