#pragma once

#include "engine/scene/component.h"

namespace engine {

enum class CanvasMode {
  Overlay,  // covers the screen, in front of the world; its world space is screen space
  World,    // placed and scaled like any node, seen through the camera, sorted among the renderers
};
ENUM_NAMES(CanvasMode, Overlay, World)

// The root of a tree of graphics; a graphic under no canvas is not drawn, nor is anything under a disabled one.
// A canvas inside another can lift its branch out of the order of the tree.
class Canvas final : public Component {
 public:
  // The outermost canvas at or above the node, if any.
  static Canvas* RootOf(const Node& node);

  // Of a root only.
  CanvasMode mode = CanvasMode::Overlay;
  // Of an inner canvas only: it is then sorted by its own order, and no outer mask clips it.
  bool overrideSorting = false;
  int sortingLayer = 0;
  int sortingOrder = 0;

  void OnEnabled() override;

  FIELDS(Canvas, (Component), mode, overrideSorting, sortingLayer, sortingOrder)
};

}  // namespace engine
