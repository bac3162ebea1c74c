/*
 * Builds each jump as a path through points worked out from the node's position at the call.
 */
#include "core/scene/tween_ext.h"

#include "engine/tween/tweens.h"

namespace korvel::TweenExt {

Tween DOJump3D(Node& node, Vec2 target, float jumpPower, float duration) {
  // The Vec2 in last place selects the overload below.
  return DOJump3D(node, target, duration, Vec2(0, jumpPower));
}

Tween DOJump3D(Node& node, Vec2 target, float duration, Vec2 midPointOffset) {
  const Vec2 start = node.Position();
  // From (0, 0) to (10, 0) with an offset of (0, 4), the middle point is (5, 4).
  return tween::Path(node, {start, Lerp(start, target, 0.5f) + midPointOffset, target}, duration);
}

Tween DOJump3D(Node& node, Vec2 target, float duration, Vec2 midPointOffset1, Vec2 midPointOffset2) {
  const Vec2 start = node.Position();
  const Vec2 third = (target - start) / 3.0f;
  return tween::Path(node, {start, start + third + midPointOffset1, target - third + midPointOffset2, target},
                     duration);
}

}  // namespace korvel::TweenExt
