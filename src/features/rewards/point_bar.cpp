/*
 * Scales milestone points to positions across a parent.
 */
#include "features/rewards/point_bar.h"

namespace korvel {

int HighestPoint(const SharedList<PointReward>& rewards) {
  return std::ranges::max(rewards, {}, &PointReward::point)->point;
}

// With 30 of 120 points, x lies a quarter of the way from bar.min.x to bar.max.x.
void PlaceAtPoint(Node& widget, int point, int maxRequired) {
  const Rect bar = widget.Parent()->LocalRect();
  widget.SetAnchoredPosition(
      {Lerp(bar.min.x, bar.max.x, static_cast<float>(point) / static_cast<float>(maxRequired)), 0});
}

}  // namespace korvel
