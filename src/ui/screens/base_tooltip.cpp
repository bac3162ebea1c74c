/*
 * Shows a tooltip beside a target node. CreateFor hides the current one if it belongs to another
 * node, then stores the new target and its world position; OnShow turns that position into a
 * screen point and derives the pivot and the offset from it.
 */
#include "ui/screens/base_tooltip.h"

#include "engine/draw/screen.h"

namespace korvel {
namespace {

// Fractions of the screen.
constexpr float kLowThird = 0.33f;
constexpr float kHighThird = 0.66f;
constexpr float kNearLeftEdge = 0.3f;
constexpr float kNearRightEdge = 0.6f;

}  // namespace

BaseTooltip& BaseTooltip::CreateFor(const std::string& name, Node& target) {
  if (Ins() && Ins()->Target() != &target) Ins()->Hide();
  BaseTooltip& tooltip = *Create("Tooltip", name).GetNode().Get<BaseTooltip>();
  tooltip.SetTarget(target);
  return tooltip;
}

void BaseTooltip::Show(const std::string& name, Node& target) { CreateFor(name, target).GetPopup().Show(); }

void BaseTooltip::ShowWithParams(const std::string& name, Node& target, const Params& parameters) {
  BaseTooltip& tooltip = CreateFor(name, target);
  tooltip.SetParams(parameters);
  tooltip.GetPopup().Show();
}

void BaseTooltip::SetTarget(Node& node) {
  target = node;
  targetPosition = node.Position();
}

void BaseTooltip::OnShow() {
  PassingPopup::OnShow();
  const Vec2 point = WorldToScreen(GetNode())(targetPosition);
  const Vec2 fraction = point / kScreenSize;
  // In the middle of the screen the tooltip is centred on the target. Near a side the pivot
  // follows the point: at 0.9 of the width, nine tenths of the tooltip lie to the left of its
  // anchor.
  const float pivotX = fraction.x > kHighThird || fraction.x < kLowThird ? fraction.x : 0.5f;
  const bool top = fraction.y > kHighThird;
  // Only an offset that points to the near edge is turned round: at 0.9 an x of 20 becomes -20,
  // while -20 stays.
  const bool towardsEdge = (pivotX > kNearRightEdge && offset.x > 0) || (pivotX < kNearLeftEdge && offset.x < 0);

  Node& container = GetPopup().Container();
  // For a target high on the screen the tooltip hangs down from its top edge, and the vertical
  // offset is negated to match.
  container.SetPivot({pivotX, top ? 1 : 0});
  container.SetAnchoredPosition(ScreenToLocal(*container.Parent(), point) +
                                offset * Vec2(towardsEdge ? -1 : 1, top ? -1 : 1));
}

}  // namespace korvel
