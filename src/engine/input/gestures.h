#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"

// A scripted finger on the real input path, for the driver and for tests. A gesture runs the current world's frames
// until it is done. Points are in screen space.
namespace engine::Gestures {

// The middle of the front control that can be hit and has that name, or whose path ends in it ("Row2/Claim").
std::optional<Vec2> FindControl(std::string_view name);

void Tap(Vec2 point);
// With `holdSeconds` the finger rests before it lifts, so that nothing glides on.
void Drag(Vec2 from, Vec2 to, double seconds, double holdSeconds = 0);
void Wait(double seconds);

}  // namespace engine::Gestures
