/*
 * Expresses the content's position as an offset, and moves it by drag, wheel and momentum. During
 * a drag the pointer handlers set the offset and OnLateFrame derives a velocity from it; otherwise
 * Glide spends that velocity, pays out what the wheel still owes and pulls the content back from
 * beyond the ends. Each late frame then compares the offset with the last announced one, which
 * also catches moves made by other code.
 */
#include "engine/controls/scroll_view.h"

#include <cmath>

#include "engine/draw/screen.h"
#include "engine/input/hit_test.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float kWheelStep = 160;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5f;
// Rates of exponential decay, per second.
constexpr float kFriction = 2.2f;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 22;
constexpr float kVelocityTrackingRate = 20;

// The share left after `seconds`. Two half steps multiply to the same as one whole step, so motion
// does not depend on the frame rate.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

// The further the finger pulls past an end, the less the content follows.
Vec2 Stretched(Vec2 pull, Vec2 viewSize) {
  constexpr float kGive = 0.55f;
  // A pull of 100 in a view of 500 gives 55 / 1.11, about 49.5; however long the pull, the result
  // stays below the view's size.
  return pull * kGive / (glm::abs(pull) * kGive / glm::max(viewSize, Vec2(1)) + Vec2(1));
}

}  // namespace

Vec2 ScrollView::ScrollOffset() const {
  const Rect view = Viewport().LocalRect();
  const Rect own = content->LocalRect();
  const Vec2 corner = content->LocalPosition() + Vec2(own.min.x, own.max.y);
  return Vec2(view.min.x - corner.x, corner.y - view.max.y) * Axes();
}

void ScrollView::SetScrollOffset(Vec2 offset) {
  const Vec2 change = (offset - ScrollOffset()) * Axes();
  // Moving the content left or up increases the offset, hence the opposite signs for x and y.
  content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(-change.x, change.y));
}

Vec2 ScrollView::MaxScrollOffset() const { return glm::max(content->Size() - Viewport().Size(), Vec2()) * Axes(); }

Vec2 ScrollView::NormalizedPosition() const {
  // The lower limit of 1 avoids dividing by zero when the content fits the viewport.
  const Vec2 fraction = ScrollOffset() / glm::max(MaxScrollOffset(), Vec2(1));
  return {fraction.x, 1 - fraction.y};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  StopMovement();
  SetScrollOffset(Vec2(position.x, 1 - position.y) * MaxScrollOffset());
}

void ScrollView::StopMovement() { velocity = wheelOwed = {}; }

void ScrollView::OnLateFrame() {
  const float seconds = RealDeltaTime();
  // The velocity below is divided by `seconds`.
  if (!content || seconds <= 0) return;
  if (dragging && !Input::PointerHeld()) dragging = false;
  if (dragging) {
    // At 60 frames per second the decay is about 0.72, so 28% of the newly measured speed is mixed
    // in, which smooths out uneven pointer events.
    velocity = Lerp((ScrollOffset() - previousOffset) / seconds, velocity, Decay(kVelocityTrackingRate, seconds));
  } else {
    Glide(seconds);
  }
  previousOffset = ScrollOffset();
  if (previousOffset != announcedOffset) AnnounceScroll();
}

void ScrollView::Glide(float seconds) {
  const Vec2 before = ScrollOffset();
  const Vec2 most = MaxScrollOffset();
  Vec2 offset = before + velocity * seconds;
  if (wheelOwed != Vec2()) {
    // At 60 frames per second a debt of 160 shrinks to about 111, and the difference of 49 is
    // moved in this frame. A tiny rest is paid at once.
    const Vec2 left = glm::length(wheelOwed) < kRestingDistance ? Vec2() : wheelOwed * Decay(kWheelRate, seconds);
    offset = glm::clamp(offset + std::exchange(wheelOwed, left) - left, Vec2(), most);
  }
  for (int axis = 0; axis < 2; ++axis) {
    const float beyond = offset[axis] - std::clamp(offset[axis], 0.0f, most[axis]);
    const bool springs = elastic && std::abs(beyond) > kRestingDistance;
    // Without the spring, or within the resting distance, the whole excess goes in one step.
    offset[axis] -= beyond * (springs ? 1 - Decay(kSpringRate, seconds) : 1);
    velocity[axis] *= Decay(beyond == 0 ? kFriction : kFrictionBeyondEnd, seconds);
    if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
  }
  if (offset != before) SetScrollOffset(offset);
}

void ScrollView::AnnounceScroll() {
  // Recorded before the callbacks, so a further scroll made by one of them still differs in the
  // next late frame and is announced too.
  announcedOffset = ScrollOffset();
  PrepareContent();
  OnScrollPositionChanged();
  onValueChanged(NormalizedPosition());
}

void ScrollView::OnDisabled() {
  dragging = false;
  StopMovement();
}

Vec2 ScrollView::ToOffsetSpace(Vec2 screenPoint) const { return ScreenToLocal(Viewport(), screenPoint) * Vec2(-1, 1); }

void ScrollView::OnInitializePotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!scrollEnabled || !dragEnabled) return;
  OnGrabbed();
  dragging = true;
  dragStartOffset = previousOffset = ScrollOffset();
  // Subtracting the delta gives the point before this event's movement, so that OnDrag includes
  // that movement.
  dragStartPoint = ToOffsetSpace(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  // Measured from the start of the drag rather than added up, so a finger that returns from beyond
  // an end finds the content where it was.
  const Vec2 wanted = dragStartOffset + ToOffsetSpace(event.position) - dragStartPoint;
  const Vec2 inside = glm::clamp(wanted, Vec2(), MaxScrollOffset());
  SetScrollOffset(elastic ? inside + Stretched(wanted - inside, Viewport().Size()) : inside);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging = false; }

void ScrollView::OnWheel(float notches) {
  // A strip that goes sideways leaves the wheel to the list around it.
  if (const auto outer = EnabledHandlers<WheelHandler>(NearestHandling<WheelHandler>(GetNode().Parent()));
      !vertical && !outer.empty()) {
    return outer.front()->OnWheel(notches);
  }
  if (!scrollEnabled || dragging) return;
  OnGrabbed();
  velocity = {};
  // Only a debt is noted here; Glide moves the content. Quick notches add up.
  wheelOwed[vertical ? 1 : 0] -= notches * kWheelStep;
}

}  // namespace engine
