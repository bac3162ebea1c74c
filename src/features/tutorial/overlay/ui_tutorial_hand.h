#pragma once

#include "core/prelude.h"
#include "engine/draw/animator.h"
#include "engine/tween/tween.h"

namespace korvel {

// The hand that taps a control or shows a drag. Positions are anchored ones.
class UITutorialHand : public Component {
 public:
  void Show(Vec2 position);
  void Show(const Node& button);
  void Play();
  void PlayDrag(Vec2 from, Vec2 to, float duration);
  // The drag animation calls it each time that the finger has come down.
  void OnDragStart();
  void Hide();

 private:
  void SetShown(bool shown);

  Ref<Animator> animator;  // On a child node.
  Vec2 positionOffset;
  Vec2 anchorOffset;
  std::string touchBoolKey = "Touch";
  std::string dragBoolKey = "Drag";
  std::string dragEndTriggerKey = "DragEnd";
  Vec2 dragFrom;
  Vec2 dragTo;
  float dragDuration = 0;
  Tween doMoveTween;

  FIELDS(UITutorialHand, (Component), animator, positionOffset, anchorOffset, touchBoolKey, dragBoolKey,
         dragEndTriggerKey)
};

}  // namespace korvel
