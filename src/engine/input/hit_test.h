#pragma once

#include <vector>

#include "engine/draw/draw_order.h"
#include "engine/scene/node.h"

namespace engine {

// The front one of `graphics` that stops a finger at that point of the screen, or null.
const DrawItem* HitTest(const std::vector<DrawItem>& graphics, Vec2 point);

template <class Handler>
std::vector<Ref<Handler>> EnabledHandlers(const Node* node) {
  std::vector<Ref<Handler>> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<Handler*>(component.get())) handlers.emplace_back(handler);
  }
  return handlers;
}

// The first node from `node` upward with an enabled handler of one of these kinds.
template <class... Handlers>
Node* NearestHandling(Node* node) {
  while (node && (EnabledHandlers<Handlers>(node).empty() && ...)) node = node->Parent();
  return node;
}

// What a tap on that node clicks or selects. Null if nothing, or if that control is not interactable.
Node* ControlOf(Node& hit);

}  // namespace engine
