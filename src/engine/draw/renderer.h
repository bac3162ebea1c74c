#pragma once

#include "engine/draw/drawable.h"

namespace engine {

// The scale at which the art of the world is drawn.
inline constexpr float kPixelsPerUnit = 50;

// A drawable of the world. Higher layers, then higher orders, are drawn in front. Under a canvas the two
// are ignored and it takes its turn among the graphics, with their clip and group alpha.
class Renderer : public Drawable {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;

  FIELDS(Renderer, (Drawable), sortingLayer, sortingOrder)
};

}  // namespace engine
