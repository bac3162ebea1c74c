#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// The usual tweens. Those that take a node have it as their target.
namespace engine::tween {

// From what `get` gives when the delay ends, to `end`. For numbers, vectors and colours.
template <class T, class Get, class Set>
Tween To(const Object* target, Get get, Set set, T end, float seconds) {
  auto start = std::make_shared<T>();
  return Tween(
      target, seconds, [start, get] { *start = get(); },
      [start, set, end](float t) mutable {
        if constexpr (std::is_integral_v<T>) {
          set(static_cast<T>(std::llround(std::lerp(static_cast<double>(*start), static_cast<double>(end), t))));
        } else {
          set(t == 1 ? end : Lerp(*start, end, t));
        }
      });
}

template <class T, class Set>
Tween Between(const Object* target, T start, T end, float seconds, Set set) {
  return To(target, [start] { return start; }, std::move(set), end, seconds);
}

// A field of the target: tween::Field(image, image.color, kWhite, 0.2f).
template <class T>
Tween Field(const Object& target, T& field, std::type_identity_t<T> end, float seconds) {
  return To(&target, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

// For anything with Alpha() and SetAlpha().
template <class Faded>
Tween Fade(Faded& target, float alpha, float seconds) {
  return To(
      &target, [&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); }, alpha,
      seconds);
}

// Calls back after scaled seconds (real ones with InRealTime), at the earliest in the next step.
Tween After(const Object* owner, float seconds, Tween::Callback callback);

Tween Move(Node& node, Vec2 position, float seconds);
Tween MoveX(Node& node, float x, float seconds);
Tween MoveY(Node& node, float y, float seconds);
// With `snap` the node stands on whole units only.
Tween LocalMove(Node& node, Vec2 position, float seconds, bool snap = false);
Tween AnchoredMove(Node& node, Vec2 position, float seconds);
Tween AnchoredMoveY(Node& node, float y, float seconds);
Tween Scale(Node& node, Vec2 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
Tween ScaleX(Node& node, float scale, float seconds);
Tween ScaleY(Node& node, float scale, float seconds);
// To exactly this angle, however many turns that is.
Tween Rotate(Node& node, float degrees, float seconds);
Tween SizeDelta(Node& node, Vec2 size, float seconds);

// From where the node is, smoothly through the world points, at an even pace.
Tween Path(Node& node, std::vector<Vec2> points, float seconds);
Tween Jump(Node& node, Vec2 position, float height, int jumps, float seconds);

// These swing away from the present value, die down and end on it. `vibrato` is swings per second; `elasticity`
// is how far a punch swings back past its start, from 0 to 1.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato = 10);

// All tweens of one target, apart from those inside a sequence.
void Kill(const Object* target);
void Complete(const Object* target);
bool IsTweening(const Object* target);

}  // namespace engine::tween
