#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// The player's hand, through the real input path. Each call runs the current world's frames until it is done.
// Points are in screen space: 1080 x 1920, y up.
namespace support {

// The names of the controls that could be tapped now.
std::vector<std::string> ControlNames();
bool CanTap(std::string_view name);

// The front control whose node has that name, or whose path ends in it ("Row2/Claim"). Fails the test if none can be
// hit.
void Tap(std::string_view name);
// These two land on whatever is in front.
void Tap(const engine::Node& node);
void TapAt(engine::Vec2 point);

// With `holdSeconds` the finger rests before it lifts, so that nothing glides on.
void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3f, float holdSeconds = 0);
void TurnWheel(engine::Vec2 at, float notches);
void Type(std::string text);
void PressKey(std::string name);

}  // namespace support
