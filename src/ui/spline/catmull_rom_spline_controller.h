#pragma once

#include "ui/spline/catmull_rom_spline.h"

namespace korvel {

// Moves its node smoothly from step to step along a spline. It passes over segments that have no position.
class CatmullRomSplineController : public Component {
 public:
  enum class UpdateType { Normal, Late, Fixed, Manual };
  NESTED_ENUM_NAMES(UpdateType, Normal, Late, Fixed, Manual)

  void SetCatmullRomSpline(CatmullRomSpline& spline);
  void UpdateTarget();
  void UpdatePosition();

  void OnAttached() override;
  void OnFrame() override { UpdateIn(UpdateType::Normal); }
  void OnLateFrame() override { UpdateIn(UpdateType::Late); }
  void OnFixedStep() override { UpdateIn(UpdateType::Fixed); }

  // The highest speed.
  float speed = 10;
  float smoothTime = 1;
  UpdateType updateType = UpdateType::Normal;

 private:
  void UpdateIn(UpdateType phase);

  Ref<CatmullRomSpline> catmullRomSpline;
  int maxStep = 0;
  int idx = 0;
  int step = 0;
  std::optional<Vec2> target;
  Vec2 vel;

  FIELDS(CatmullRomSplineController, (Component), speed, smoothTime, updateType, catmullRomSpline)
};

}  // namespace korvel
