/*
 * Decides when a drag begins whether it crosses the view's own axes and, if so, relays it to a
 * handler above the owner until it ends.
 */
#include "ui/layout/forward_parent_drag.h"

namespace korvel {

void ForwardParentDrag::OnInitializePotentialDrag(const PointerEvent& event) {
  // Searched once, starting above the owner; an owner moved later keeps the handler found first.
  if (!std::exchange(cachedParent, true) && owner->Parent()) parent = owner->Parent()->GetInParent<DragHandler>();
  if (parent) parent->OnInitializePotentialDrag(event);
}

void ForwardParentDrag::OnBeginDrag(const PointerEvent& event) {
  const Vec2 moved = glm::abs(event.position - event.pressPosition);
  routeToParent = false;
  // With only `horizontal` set, a move of (3, 10) is handed over, while (10, 3) and a tie of (5,
  // 5) stay.
  if ((!horizontal && moved.x > moved.y) || (!vertical && moved.x < moved.y)) HandOver(event);
}

void ForwardParentDrag::HandOver(const PointerEvent& event) {
  routeToParent = true;
  if (parent) parent->OnBeginDrag(event);
}

void ForwardParentDrag::OnDrag(const PointerEvent& event) const {
  if (routeToParent && parent) parent->OnDrag(event);
}

void ForwardParentDrag::OnEndDrag(const PointerEvent& event) {
  if (std::exchange(routeToParent, false) && parent) parent->OnEndDrag(event);
}

}  // namespace korvel
