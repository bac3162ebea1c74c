/*
 * Answers what lies under a point and which controls can be reached, from a fresh list of graphics
 * on each call. Selection is passed on to the PointerDispatcher, which owns it.
 */
#include "engine/input/pointer.h"

#include <ranges>

#include "engine/draw/graphic.h"
#include "engine/draw/screen.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/world_local.h"

namespace engine::Pointer {

Ref<Node> NodeAt(Vec2 point) {
  const std::vector<DrawItem> graphics = ListGraphics();
  const DrawItem* hit = HitTest(graphics, point);
  return hit ? &hit->graphic->GetNode() : nullptr;
}

bool IsOverUI() { return NodeAt(Input::PointerPosition()) != nullptr; }

Ref<Node> Selection() { return Local<PointerDispatcher>().Selection(); }

void Select(Node* node) { Local<PointerDispatcher>().Select(node); }

void ClearSelection() { Select(nullptr); }

// Probes each control as a finger would, by a hit test in the middle of its visible rectangle. A
// control whose middle is covered by something else is left out, even if its edges show.
std::vector<Control> Controls() {
  const std::vector<DrawItem> graphics = ListGraphics();
  std::vector<Control> controls;
  std::vector<const Node*> tried;
  for (const DrawItem& item : graphics) {
    Node* control = item.graphic->hitTest ? ControlOf(item.graphic->GetNode()) : nullptr;
    // A control with several graphics is probed once, with the clip of the first one drawn.
    if (!control || std::ranges::count(tried, control) > 0) continue;
    tried.push_back(control);
    const Rect rect = ScreenRectOf(*control).Intersection(item.clip);
    const DrawItem* hit = rect.IsEmpty() ? nullptr : HitTest(graphics, rect.Center());
    if (hit && hit->interactable && ControlOf(hit->graphic->GetNode()) == control) controls.push_back({control, rect});
  }
  return controls;
}

void Back() {
  const std::vector<Control> controls = Controls();
  for (const Control& control : controls | std::views::reverse) {
    for (const Ref<ClickHandler>& handler : EnabledHandlers<ClickHandler>(control.node)) {
      // Returns after one click, as the handler may have changed the scene that `controls`
      // describes.
      if (handler->AnswersBack()) return handler->OnPointerClick({control.rect.Center(), control.rect.Center(), {}});
    }
  }
}

}  // namespace engine::Pointer
