/*
 * Plays taps, drags and pauses by feeding the pointer and stepping the current world after each
 * change. The calls block until their frames have run, so they belong outside a frame, not in a
 * handler.
 */
#include "engine/input/gestures.h"

#include <cmath>
#include <ranges>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/world.h"

namespace engine::Gestures {
namespace {

long FramesIn(double seconds) { return std::lround(seconds / kFrameSeconds); }

}  // namespace

std::optional<Vec2> FindControl(std::string_view name) {
  const std::vector<Pointer::Control> controls = Pointer::Controls();
  for (const Pointer::Control& control : controls | std::views::reverse) {
    // The leading slashes make whole names match: "Claim" finds "Row2/Claim" but not
    // "Row2/AutoClaim".
    if (("/" + control.node->Path()).ends_with("/" + std::string(name))) return control.rect.Center();
  }
  return std::nullopt;
}

void Tap(Vec2 point) {
  Input::PressPointer(point);
  World::Current().Step();
  Input::ReleasePointer(point);
  World::Current().Step();
}

void Drag(Vec2 from, Vec2 to, double seconds, double holdSeconds) {
  Input::PressPointer(from);
  World::Current().Step();
  // At least one move, so that even a drag of zero seconds reaches `to` before the release.
  const long frames = std::max(FramesIn(seconds), 1L);
  for (long frame = 1; frame <= frames; ++frame) {
    Input::MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    World::Current().Step();
  }
  Wait(holdSeconds);
  Input::ReleasePointer(to);
  World::Current().Step();
}

void Wait(double seconds) {
  World& world = World::Current();
  for (long frames = FramesIn(seconds); frames > 0 && !world.IsQuitRequested(); --frames) world.Step();
}

}  // namespace engine::Gestures
