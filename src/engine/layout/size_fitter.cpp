/*
 * Sizes a node from its layout needs, one axis at a time; FittedSize changes nothing, so that a
 * line layout can ask for the answer early.
 */
#include "engine/layout/size_fitter.h"

namespace engine {

std::optional<float> SizeFitter::FittedSize(Axis axis) const {
  const FitMode mode = axis == kAxisX ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained || !IsEnabled()) return std::nullopt;
  const LayoutNeeds needs = Layout::NeedsOf(GetNode(), axis);
  const float size = mode == FitMode::MinSize ? needs.min : needs.preferred;
  // A limit of 50 cuts a need of 80 to 50, even under MinSize.
  return maxSize[axis] > 0 ? std::min(size, maxSize[axis]) : size;
}

void SizeFitter::Fit(Axis axis) {
  Vec2 size = GetNode().Size();
  size[axis] = FittedSize(axis).value_or(size[axis]);
  if (size != GetNode().Size()) GetNode().SetSize(size);
}

}  // namespace engine
