#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

// Looks straight at the world from its node's position. Without one, world space is screen space.
class Camera : public Component {
 public:
  static constexpr Color kNight{0.173f, 0.145f, 0.376f, 1};

  // The one that was enabled last, if any.
  static Camera* Main();
  static Affine MainView();

  // Width over height.
  static float Aspect();

  // From world space to screen space.
  Affine View() const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;

  // Half the height of what it sees, in world units.
  float orthographicSize = 5;
  Color background = kNight;

  void OnEnabled() override;
  void OnDisabled() override;

  FIELDS(Camera, (Component), orthographicSize, background)
};

}  // namespace engine
