/*
 * Lays the hole over a node or a point and, if asked, shrinks it there from the size of the
 * screen. SetStepConfig comes before either focus call, which read the flags it stores, and
 * NonForce must be set before that.
 */
#include "features/tutorial/overlay/ui_tutorial_focus.h"

#include "engine/draw/screen.h"
#include "engine/tween/tweens.h"
#include "features/tutorial/tutorial_step.h"

namespace korvel {

void UITutorialFocus::SetStepConfig(const TutorialStep* step) {
  if (!step) return;
  zoomIn = !step->skipZoomIn;
  // A step that shows the hand is masked only if it asks for that too; a non-force tutorial is not
  // masked at all.
  ShowMaskedFocus = !NonForce && (!step->showHandFocus || step->showMaskedFocus);
  UseOverridedPadding = step->overridePadding;
  OverridedPadding = step->zoomPadding;
  UsePositionOffset = step->overridePosOffset;
  PositionOffset = step->zoomPosOffset;
  UseAnchorPosOffset = step->overrideAnchorPosOffset;
  AnchorPosOffset = step->zoomAnchorPosOffset;
}

void UITutorialFocus::FocusToTarget(const Node& target) {
  Node& node = GetNode();
  // With the target's scale and pivot, the same position and size cover the same rectangle.
  node.SetScale(target.Scale());
  node.SetPivot(target.Pivot());
  node.SetPosition(target.Position() + (UsePositionOffset ? PositionOffset : Vec2()));
  ZoomTo(target.Size() + (UseOverridedPadding ? OverridedPadding : padding));
  if (!NonForce) SetShown(true);
}

void UITutorialFocus::FocusToPosition(Vec2 position, Vec2 size) {
  Node& node = GetNode();
  node.SetUniformScale(1);
  node.SetPivot({0.5f, 0.5f});
  node.SetAnchoredPosition(position + (UseAnchorPosOffset ? AnchorPosOffset : Vec2()));
  ZoomTo(size);
  SetShown(true);
}

void UITutorialFocus::Hide() {
  zoom.Complete();
  SetShown(false);
}

void UITutorialFocus::ZoomTo(Vec2 size) {
  // Only OnZoomInCompleted lets touches through again, so a running zoom is completed and not
  // killed.
  zoom.Complete();
  unmaskedNode->Get<Image>()->color.a = ShowMaskedFocus ? 1 : 0;
  // With the default padding, a target of 100 by 50 gives a hole of 120 by 70.
  GetNode().SetSizeDelta(zoomIn ? kScreenSize : size);
  if (!zoomIn) return;
  lockTouchMask->hitTest = true;
  zoom = tween::SizeDelta(GetNode(), size, zoomDuration).SetEase(zoomEase).OnComplete([this] { OnZoomInCompleted(); });
}

void UITutorialFocus::SetShown(bool shown) {
  unmaskedNode->SetActive(shown);
  GetNode().SetActive(shown);
}

}  // namespace korvel
