#pragma once

#include <deque>

#include "engine/base/geometry.h"
#include "engine/draw/renderer.h"

namespace engine {

// A streak along the way that its node has come, thinning and fading towards its tail.
class TrailRenderer : public Renderer {
 public:
  // Forgets the way so far: call it after moving the node by a jump.
  void Clear() { marks.clear(); }
  void Draw(Painter& painter) const override;

  float seconds = 0.2f;
  float width = 0.2f;  // in world units

  void OnDisabled() override { Clear(); }
  void OnLateFrame() override;

 private:
  struct Mark {
    Vec2 position;
    float age = 0;
  };
  std::deque<Mark> marks;  // oldest first

  FIELDS(TrailRenderer, (Renderer), seconds, width)
};

}  // namespace engine
