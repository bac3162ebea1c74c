#include "support/finger.h"

#include <gtest/gtest.h>

#include <ranges>

#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/world.h"

namespace support {
namespace {

using namespace engine;

void Step() { World::Current().Step(); }

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / kFrameSeconds)); }

std::optional<Vec2> FindControl(std::string_view name) {
  const std::vector<Pointer::Control> controls = Pointer::Controls();
  for (const Pointer::Control& control : controls | std::views::reverse) {
    if (("/" + control.node->Path()).ends_with("/" + std::string(name))) return control.rect.Center();
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> ControlNames() {
  std::vector<std::string> names;
  for (const Pointer::Control& control : Pointer::Controls()) names.push_back(control.node->name);
  return names;
}

bool CanTap(std::string_view name) { return FindControl(name).has_value(); }

void Tap(std::string_view name) {
  const std::optional<Vec2> point = FindControl(name);
  ASSERT_TRUE(point) << "Cannot tap " << name << " among " << testing::PrintToString(ControlNames());
  TapAt(*point);
}

void Tap(const Node& node) { TapAt(ScreenRectOf(node).Center()); }

void TapAt(Vec2 point) {
  Input::PressPointer(point);
  Step();
  Input::ReleasePointer(point);
  Step();
}

void Drag(Vec2 from, Vec2 to, float seconds, float holdSeconds) {
  Input::PressPointer(from);
  Step();
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Input::MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  for (int frame = 0; frame < FramesIn(holdSeconds); ++frame) Step();
  Input::ReleasePointer(to);
  Step();
}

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
