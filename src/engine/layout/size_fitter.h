#pragma once

#include <optional>

#include "engine/layout/layout.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
ENUM_NAMES(FitMode, Unconstrained, MinSize, PreferredSize)

// Sizes its node to what is in it: its layout group's children, or its text.
class SizeFitter : public LayoutController {
 public:
  // None on an axis that it leaves alone.
  std::optional<float> FittedSize(Axis axis) const;

  void SetLayoutHorizontal() override { Fit(kAxisX); }
  void SetLayoutVertical() override { Fit(kAxisY); }
  bool SizesOwnNode() const override { return true; }

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  // Zero for no limit.
  Vec2 maxSize;

 private:
  void Fit(Axis axis);

  FIELDS(SizeFitter, (LayoutController), horizontalFit, verticalFit, maxSize)
};

}  // namespace engine
