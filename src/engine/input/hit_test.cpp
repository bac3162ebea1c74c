/*
 * Finds the graphic that stops a finger, walking the draw list from its end because later items
 * lie in front, and then the control which that graphic belongs to.
 */
#include "engine/input/hit_test.h"

#include <ranges>

#include "engine/draw/graphic.h"
#include "engine/draw/screen.h"
#include "engine/input/pointer_handlers.h"

namespace engine {

const DrawItem* HitTest(const std::vector<DrawItem>& graphics, Vec2 point) {
  for (const DrawItem& item : graphics | std::views::reverse) {
    if (!item.graphic->hitTest || !item.blocksHits || item.alpha <= 0 || !item.clip.Contains(point)) continue;
    const Node& node = item.graphic->GetNode();
    // Everything maps to the middle of a node that is scaled to nothing.
    if (ScreenRectOf(node, {{0, 0}, {1, 1}}).IsEmpty()) continue;
    if (item.graphic->Hits(ScreenToLocal(node, point))) return &item;
  }
  return nullptr;
}

// One click handler that is not interactable rules out the whole node. A node with only select
// handlers passes, since all_of holds for an empty list, and so does a null control, which is
// returned as null.
Node* ControlOf(Node& hit) {
  Node* control = NearestHandling<ClickHandler, SelectHandler>(&hit);
  const auto handlers = EnabledHandlers<ClickHandler>(control);
  return std::ranges::all_of(handlers, [](const auto& handler) { return handler->IsInteractable(); }) ? control
                                                                                                      : nullptr;
}

}  // namespace engine
