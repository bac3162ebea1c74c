#pragma once

#include "core/prelude.h"
#include "engine/draw/image.h"
#include "engine/tween/tween.h"

namespace korvel {

struct TutorialStep;

// The hole in the shade that frames what a step is about. Its node's rectangle is the hole.
class UITutorialFocus : public Component {
 public:
  void SetStepConfig(const TutorialStep* step);
  void FocusToTarget(const Node& target);
  // At an anchored position, without padding.
  void FocusToPosition(Vec2 position, Vec2 size);
  void Hide();

  bool ShowMaskedFocus = true;
  bool UseOverridedPadding = false;
  Vec2 OverridedPadding;
  bool UsePositionOffset = false;
  Vec2 PositionOffset;
  bool UseAnchorPosOffset = false;
  Vec2 AnchorPosOffset;
  bool NonForce = false;

 private:
  void ZoomTo(Vec2 size);
  void OnZoomInCompleted() { lockTouchMask->hitTest = false; }
  void SetShown(bool shown);

  Ref<Image> lockTouchMask;  // Stops fingers during the zoom.
  bool zoomIn = true;
  float zoomDuration = 0.5f;
  Ease zoomEase = Ease::InQuad;
  Vec2 padding{20, 20};
  Ref<Node> unmaskedNode;
  Tween zoom;

  FIELDS(UITutorialFocus, (Component), lockTouchMask, zoomIn, zoomDuration, zoomEase, padding, unmaskedNode)
};

}  // namespace korvel
