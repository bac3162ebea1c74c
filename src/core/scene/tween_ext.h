#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"

// Jumps along a smooth curve, from where the node stands at the call to a point of the world.
namespace korvel::TweenExt {

// Through the midpoint, raised by `jumpPower`.
Tween DOJump3D(Node& node, Vec2 target, float jumpPower, float duration);
// Through the midpoint, moved by the offset.
Tween DOJump3D(Node& node, Vec2 target, float duration, Vec2 midPointOffset);
// Through the points at one and two thirds of the way, each moved by its offset.
Tween DOJump3D(Node& node, Vec2 target, float duration, Vec2 midPointOffset1, Vec2 midPointOffset2);

}  // namespace korvel::TweenExt
