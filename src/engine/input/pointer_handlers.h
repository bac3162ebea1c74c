#pragma once

#include "engine/input/input.h"

// What a component derives from to hear the finger. An event goes to the graphic under the finger, and from there up
// to the first node with an enabled handler of its kind; all such handlers of that node get it.
namespace engine {

// In screen space.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // Since the last frame.
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  // Also when the press turns into a drag or is cancelled.
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
  // While this is false the node still stops the finger, but is neither clicked nor selected.
  virtual bool IsInteractable() const { return true; }
  // Whether Back, the Escape key, clicks it.
  virtual bool AnswersBack() const { return false; }
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // At the press, whether or not a drag follows.
  virtual void OnInitializePotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(float notches) = 0;
};

// A press selects its control, before the click, unless it is selected already.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() {}
  // The keyboard writes to the selected node.
  virtual void OnKeystroke(const Keystroke&) {}
};

}  // namespace engine
