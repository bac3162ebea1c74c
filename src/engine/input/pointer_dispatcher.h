#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/node.h"

namespace engine {

// Turns touches, the wheel and keys into calls of the handlers in the scene.
class PointerDispatcher {
 public:
  void Dispatch(const Touch& touch);
  void Dispatch(const Keystroke& stroke);
  void DispatchWheel(Vec2 position, float notches);

  void Select(Node* node);
  Ref<Node> Selection() const { return selected; }

 private:
  void Press();
  void Move();
  void Release(bool mayClick);
  bool HasLeftPressPoint() const;

  PointerEvent event;
  Ref<Node> pressed;
  Ref<Node> clickable;
  Ref<Node> dragged;
  Ref<Node> selected;
  bool dragging = false;
};

}  // namespace engine
