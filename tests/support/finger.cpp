/*
 * Turns a test's gestures into engine input. Names are resolved to a screen point first and the
 * tap is then made at that point, so both forms of Tap end in TapAt. The wheel, text and keys are
 * queued on Input and followed by one frame of the current world.
 */
#include "support/finger.h"

#include <gtest/gtest.h>

#include "engine/draw/screen.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/world.h"

namespace support {
namespace {

using namespace engine;

void Step() { World::Current().Step(); }

}  // namespace

std::vector<std::string> ControlNames() {
  std::vector<std::string> names;
  for (const Pointer::Control& control : Pointer::Controls()) names.push_back(control.node->name);
  return names;
}

bool CanTap(std::string_view name) { return Gestures::FindControl(name).has_value(); }

void Tap(std::string_view name) {
  const std::optional<Vec2> point = Gestures::FindControl(name);
  // A failed ASSERT returns from this function only, so the empty point is never read but the
  // calling test carries on.
  ASSERT_TRUE(point) << "Cannot tap " << name << " among " << testing::PrintToString(ControlNames());
  TapAt(*point);
}

void Tap(const Node& node) { TapAt(ScreenRectOf(node).Center()); }

void TapAt(Vec2 point) { Gestures::Tap(point); }

void Drag(Vec2 from, Vec2 to, float seconds, float holdSeconds) { Gestures::Drag(from, to, seconds, holdSeconds); }

void TurnWheel(Vec2 at, float notches) {
  Input::MovePointer(at);
  Input::TurnWheel(notches);
  Step();
}

void Type(std::string text) {
  Input::TypeText(std::move(text));
  Step();
}

void PressKey(std::string name) {
  Input::PressKey(std::move(name));
  Step();
}

}  // namespace support
