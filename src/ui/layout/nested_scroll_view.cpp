/*
 * Scrolls along its own axes and passes drags across them to an ancestor. The direction is judged
 * when a drag begins, and the later events of that drag follow RouteToParent.
 */
#include "ui/layout/nested_scroll_view.h"

namespace korvel {

// The axes are copied, so changing them later does not reach `forwardDrag`.
void NestedScrollView::OnAttached() { forwardDrag = ForwardParentDrag(GetNode(), horizontal, vertical); }

void NestedScrollView::OnInitializePotentialDrag(const PointerEvent& event) {
  forwardDrag.OnInitializePotentialDrag(event);
  // Both sides are prepared, since the direction is not known yet.
  ScrollView::OnInitializePotentialDrag(event);
}

void NestedScrollView::OnBeginDrag(const PointerEvent& event) {
  forwardDrag.OnBeginDrag(event);
  if (!forwardDrag.RouteToParent()) ScrollView::OnBeginDrag(event);
}

void NestedScrollView::OnDrag(const PointerEvent& event) {
  forwardDrag.RouteToParent() ? forwardDrag.OnDrag(event) : ScrollView::OnDrag(event);
}

void NestedScrollView::OnEndDrag(const PointerEvent& event) {
  forwardDrag.RouteToParent() ? forwardDrag.OnEndDrag(event) : ScrollView::OnEndDrag(event);
}

}  // namespace korvel
