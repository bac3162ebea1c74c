/*
 * Carries points and boxes between a node's own space and the logical screen by way of world
 * space, with WorldToScreen choosing the view for them all.
 */
#include "engine/draw/screen.h"

#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"

namespace engine {

Affine WorldToScreen(const Node& node) {
  const Canvas* canvas = Canvas::RootOf(node);
  return canvas && canvas->mode == CanvasMode::Overlay ? Affine() : Camera::MainView();
}

Vec2 LocalToScreen(const Node& node, Vec2 local) { return WorldToScreen(node)(node.ToWorld(local)); }

// Undoes LocalToScreen in reverse order: first the view, then the node's transform.
Vec2 ScreenToLocal(const Node& node, Vec2 screen) { return node.ToLocal(WorldToScreen(node).Unapply(screen)); }

Rect ScreenRectOf(const Node& node) { return ScreenRectOf(node, node.LocalRect()); }

Rect ScreenRectOf(const Node& node, const Rect& local) {
  return (WorldToScreen(node) * node.WorldTransform()).Bounds(local);
}

}  // namespace engine
