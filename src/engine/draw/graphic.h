#pragma once

#include "engine/base/geometry.h"
#include "engine/draw/drawable.h"

namespace engine {

// A drawable that fills its node's rectangle on a canvas. Parents are drawn before children.
class Graphic : public Drawable {
 public:
  // Whether a finger at that point of the node's own space is on it.
  virtual bool Hits(Vec2 local) const;

  // What layout gives it when there is room.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight(float /*width*/) const { return 0; }

  // Off: fingers pass through it.
  bool hitTest = true;

  FIELDS(Graphic, (Drawable), hitTest)
};

}  // namespace engine
