/*
 * Finds the root canvas of a node and fits an overlay root to the screen when it is enabled.
 */
#include "engine/draw/canvas.h"

#include "engine/draw/screen.h"
#include "engine/scene/node.h"

namespace engine {

Canvas* Canvas::RootOf(const Node& node) {
  Canvas* outermost = nullptr;
  // Climbs all the way up instead of stopping at the first canvas, so the last one found is the
  // outermost.
  for (const Node* above = &node; above; above = above->Parent()) {
    if (Canvas* canvas = above->Get<Canvas>()) outermost = canvas;
  }
  return outermost;
}

void Canvas::OnEnabled() {
  Node& node = GetNode();
  if (mode != CanvasMode::Overlay || RootOf(node) != this) return;
  node.SetSize(kScreenSize);
  node.SetPosition(kScreenSize * node.Pivot());
}

}  // namespace engine
