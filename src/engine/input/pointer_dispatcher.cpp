/*
 * Routes each touch through Press, Move and Release to the handlers found at the press. Click,
 * press and drag targets are looked up separately, so a button inside a scrolling list can take
 * the press while the list waits for a drag. The targets are kept until the release, or until a
 * drag takes the press away, so later events reach them even when the finger has left them. Keys
 * go to the selected node, and the wheel to whatever lies under the pointer.
 */
#include "engine/input/pointer_dispatcher.h"

#include "engine/base/log.h"
#include "engine/draw/graphic.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 20;

template <class Handler, class... Parameters, class... Args>
void Tell(const Ref<Node>& node, void (Handler::*hook)(Parameters...), const Args&... args) {
  if (!node) return;
  // The path is read first and each handler checked again, since an earlier handler may destroy
  // the node or its components.
  const std::string place = node->Path();
  for (const Ref<Handler>& handler : EnabledHandlers<Handler>(node)) {
    if (handler) Guarded(place, [&] { (handler.Get()->*hook)(args...); });
  }
}

// Null too where a group has switched interaction off.
Node* InteractiveNodeAt(Vec2 point) {
  const std::vector<DrawItem> graphics = ListGraphics();
  const DrawItem* hit = HitTest(graphics, point);
  return hit && hit->interactable ? &hit->graphic->GetNode() : nullptr;
}

}  // namespace

void PointerDispatcher::Dispatch(const Touch& touch) {
  event.position = touch.position;
  event.delta = touch.delta;
  if (touch.phase == TouchPhase::Began) return Press();
  // Movement comes before the release, so a fast swipe that ends in this very frame still counts
  // as a drag and not as a click.
  if (touch.delta != Vec2()) Move();
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
    Release(touch.phase == TouchPhase::Ended);
}

void PointerDispatcher::Press() {
  event.pressPosition = event.position;
  Node* hit = InteractiveNodeAt(event.position);
  clickable = hit ? ControlOf(*hit) : nullptr;
  pressed = NearestHandling<PressHandler>(hit);
  dragged = NearestHandling<DragHandler>(hit);
  // Pressing where there is no control clears the selection.
  Select(clickable);
  Tell(pressed, &PressHandler::OnPointerDown, event);
  Tell(dragged, &DragHandler::OnInitializePotentialDrag, event);
}

void PointerDispatcher::Move() {
  if (!dragged) return;
  if (!dragging) {
    // From (100, 100) a finger at (112, 116) is exactly 20 away and starts the drag. Once begun,
    // it goes on even if the finger returns.
    if (!HasLeftPressPoint()) return;
    dragging = true;
    // Without this, the release of a drag would also click.
    clickable = nullptr;
    Tell(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
    Tell(dragged, &DragHandler::OnBeginDrag, event);
  }
  Tell(dragged, &DragHandler::OnDrag, event);
}

void PointerDispatcher::Release(bool mayClick) {
  Tell(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
  if (std::exchange(dragging, false)) Tell(dragged, &DragHandler::OnEndDrag, event);
  dragged = nullptr;

  const Ref<Node> control = std::exchange(clickable, nullptr);
  if (!mayClick || !control) return;
  // A control may shrink or move away under a finger that keeps still; that is a click all the same.
  Node* hit = HasLeftPressPoint() ? InteractiveNodeAt(event.position) : control.Get();
  // Asked again at the release, because the control may have stopped being interactable since the
  // press.
  if (hit && ControlOf(*hit) == control) Tell(control, &ClickHandler::OnPointerClick, event);
}

bool PointerDispatcher::HasLeftPressPoint() const {
  return glm::distance(event.position, event.pressPosition) >= kDragThreshold;
}

void PointerDispatcher::Dispatch(const Keystroke& stroke) {
  if (stroke.key == "Escape") return Pointer::Back();
  Tell(selected, &SelectHandler::OnKeystroke, stroke);
}

void PointerDispatcher::DispatchWheel(Vec2 position, float notches) {
  Tell(NearestHandling<WheelHandler>(InteractiveNodeAt(position)), &WheelHandler::OnWheel, notches);
}

void PointerDispatcher::Select(Node* node) {
  if (selected == node) return;
  Tell(std::exchange(selected, node), &SelectHandler::OnDeselect);
  // OnDeselect may have selected something else, and then this node must not hear OnSelect.
  if (selected == node) Tell(selected, &SelectHandler::OnSelect);
}

}  // namespace engine
