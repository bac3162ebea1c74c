/*
 * Moves the hand and sets its animator for a tap or a drag. PlayDrag only stores the path and
 * starts the animation; the movement begins when that calls OnDragStart.
 */
#include "features/tutorial/overlay/ui_tutorial_hand.h"

#include "engine/tween/tweens.h"

namespace korvel {

void UITutorialHand::Show(Vec2 position) {
  GetNode().SetAnchoredPosition(position + anchorOffset);
  Play();
}

void UITutorialHand::Show(const Node& button) {
  GetNode().SetPosition(button.Position() + positionOffset);
  Play();
}

void UITutorialHand::Play() {
  // A drag still under way would pull the hand off the control.
  doMoveTween.Kill();
  SetShown(true);
  animator->SetBool(dragBoolKey, false);
  animator->SetBool(touchBoolKey, true);
}

void UITutorialHand::PlayDrag(Vec2 from, Vec2 to, float duration) {
  SetShown(true);
  animator->SetBool(dragBoolKey, true);
  dragFrom = from;
  dragTo = to;
  dragDuration = duration;
  GetNode().SetAnchoredPosition(from + anchorOffset);
}

void UITutorialHand::OnDragStart() {
  // A call that comes during the movement is ignored.
  if (doMoveTween.IsActive()) return;
  doMoveTween = tween::AnchoredMove(GetNode(), dragTo + anchorOffset, dragDuration).SetEase(Ease::Linear);
  doMoveTween.OnComplete([this] {
    animator->SetTrigger(dragEndTriggerKey);
    // Back at the start, the hand is ready for the animation's next OnDragStart to repeat the same
    // path.
    GetNode().SetAnchoredPosition(dragFrom + anchorOffset);
  });
}

void UITutorialHand::Hide() {
  doMoveTween.Kill();
  animator->SetBool(dragBoolKey, false);
  animator->SetBool(touchBoolKey, false);
  SetShown(false);
}

void UITutorialHand::SetShown(bool shown) {
  GetNode().SetActive(shown);
  animator->GetNode().SetActive(shown);
}

}  // namespace korvel
