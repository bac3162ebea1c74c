#pragma once

#include <vector>

#include "engine/scene/node.h"

// Questions about the finger and the canvases. Points are in screen space.
namespace engine::Pointer {

// The front graphic that stops a finger there.
Ref<Node> NodeAt(Vec2 point);
// Whether the pointer is over such a graphic now.
bool IsOverUI();

Ref<Node> Selection();
void Select(Node* node);
void ClearSelection();

struct Control {
  Ref<Node> node;
  Rect rect;  // The part of it that is on the screen and not clipped away.
};

// Everything that a tap in the middle of its rectangle would click or select now, from back to front.
std::vector<Control> Controls();

// Clicks the front control that answers Back, if a finger could.
void Back();

}  // namespace engine::Pointer
