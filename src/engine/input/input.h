#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;
};

// A key or a piece of typed text; exactly one of the two is set.
struct Keystroke {
  std::string key;
  std::string text;
};

// The one finger, the wheel and the keyboard. Positions are in screen space: 1080 x 1920, y up.
namespace Input {

// Fed by the window, the driver and tests; the next frame acts on it. Presses and releases take a frame each, so a
// tap that is quicker than a frame is still seen as one.
void MovePointer(Vec2 position);
void PressPointer(Vec2 position);
void ReleasePointer(Vec2 position);
// Ends a press without a click, as when the window is minimised.
void CancelPointer();
// Positive notches scroll towards the top.
void TurnWheel(float notches);
// "Escape", "Return", "Backspace", "Delete", "Left", "Right", "Home", "End", "Tab" or a letter.
void PressKey(std::string name);
void TypeText(std::string text);

// This frame's state.
Vec2 PointerPosition();
bool PointerHeld();
// None while no finger is down. The frame of the release still has its touch.
std::optional<Touch> CurrentTouch();
bool KeyPressed(std::string_view name);

}  // namespace Input
}  // namespace engine
