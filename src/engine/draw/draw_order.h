#pragma once

#include <vector>

#include "engine/draw/screen.h"

namespace engine {

class Drawable;
class Graphic;

// An enabled drawable with what it inherits from the nodes above it. Good until the scene next changes.
struct DrawItem {
  Drawable* drawable = nullptr;
  Graphic* graphic = nullptr;  // the same object, when it is one
  Rect clip = kScreenRect;     // in screen space
  float alpha = 1;
  bool interactable = true;
  bool blocksHits = true;
  bool overlay = false;  // its world space is screen space
  int sortingLayer = 0;
  int sortingOrder = 0;
};

// Everything that is drawn, from back to front.
std::vector<DrawItem> ListDrawables();
// The same, but only the graphics.
std::vector<DrawItem> ListGraphics();

}  // namespace engine
