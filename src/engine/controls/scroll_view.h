#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/scene_event.h"

namespace engine {

// Moves `content` inside its parent, the viewport, under the finger and the wheel. It glides on after a flick and
// springs back from beyond the ends. Code may also move or tween the content's position itself.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  Node& Viewport() const { return *content->Parent(); }

  // How far the view has moved into the content: x from its left edge, y down from its top.
  Vec2 ScrollOffset() const;
  void SetScrollOffset(Vec2 offset);
  Vec2 MaxScrollOffset() const;
  // The offset as a fraction of the most there is, with y up: (0, 1) is the top left.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  bool IsDragging() const { return dragging; }
  void StopMovement();

  void OnLateFrame() override;
  void OnDisabled() override;
  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  // Off: it stops hard at the ends.
  bool elastic = true;
  // The wheel and the finger.
  bool scrollEnabled = true;
  bool dragEnabled = true;
  // Of the offset, per second.
  Vec2 velocity;
  // With the normalised position, once in each frame in which the offset changed.
  SceneEvent<Vec2> onValueChanged;

 protected:
  virtual void OnScrollPositionChanged() {}
  // Just before that, so that the content is in order when it is announced.
  virtual void PrepareContent() {}
  // The player has taken hold of the view.
  virtual void OnGrabbed() {}
  void AnnounceScroll();

 private:
  Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  Vec2 ToOffsetSpace(Vec2 screenPoint) const;
  void Glide(float seconds);

  Vec2 announcedOffset;
  Vec2 previousOffset;
  Vec2 dragStartOffset;
  Vec2 dragStartPoint;
  Vec2 wheelOwed;
  bool dragging = false;

  FIELDS(ScrollView, (Component), content, horizontal, vertical, elastic, scrollEnabled, dragEnabled, onValueChanged)
};

}  // namespace engine
