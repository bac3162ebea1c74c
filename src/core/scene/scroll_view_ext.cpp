/*
 * Scrolls a view to a target node by working out where the content has to stand. The wanted place
 * is limited on each axis to what the content can be scrolled, then set at once or reached by a
 * tween.
 */
#include "core/scene/scroll_view_ext.h"

#include "engine/layout/line_layout.h"
#include "engine/tween/tweens.h"

namespace korvel::ScrollViewExt {
namespace {

Vec2 PaddingShift(const Node& content) {
  const Ref<RowLayout> row = content.Get<RowLayout>();
  const Ref<ColumnLayout> column = content.Get<ColumnLayout>();
  // Padding of 10 on the left and 20 at the top gives (10, -20).
  return {row ? row->padding.left : 0, column ? -column->padding.top : 0};
}

// The bounds cross when the content is smaller than the viewport, which std::clamp does not allow.
float ClampToRange(float position, float overhang, float pivot) {
  // An overhang of 300 with the pivot at 0.5 allows -150 to 150; with the pivot at 1 it allows 0
  // to 300.
  const float lower = overhang * (pivot - 1);
  return position < lower ? lower : std::min(position, overhang * pivot);
}

}  // namespace

void SmoothScrollTo(ScrollView& scrollView, const Node& target, Vec2 offset, Vec2 fixedAxis, float duration) {
  // The sizes and positions read below depend on the layout, so it is brought up to date first.
  Layout::Rebuild(scrollView.GetNode().Root());
  Node& content = *scrollView.content;
  const Node& viewport = scrollView.Viewport();
  const Vec2 overhang = content.Size() - viewport.Size();
  Vec2 place = content.LocalPosition();
  const Vec2 wanted = place - viewport.ToLocal(target.Position()) + PaddingShift(content) + offset;
  // Where the content stands when the two pivots mark the same point of their rectangles.
  const Vec2 rest = viewport.Size() * (content.Pivot() - viewport.Pivot());
  // ClampToRange counts from `rest`, which is therefore subtracted before the call and added back
  // after it.
  for (const Axis axis : {kAxisX, kAxisY}) {
    if (fixedAxis[axis] == 0)
      place[axis] = rest[axis] + ClampToRange(wanted[axis] - rest[axis], overhang[axis], content.Pivot()[axis]);
  }
  if (duration == 0) {
    content.SetLocalPosition(place);
  } else {
    tween::LocalMove(content, place, duration, /*snap=*/true);
  }
}

void SmoothScrollTo(ScrollView& scrollView, const Node& target, float duration) {
  SmoothScrollTo(scrollView, target, {}, {}, duration);
}

void SmoothScrollTo(ScrollView& scrollView, std::string_view childName, float duration) {
  if (const Ref<Node> child = scrollView.content->FindChild(childName)) SmoothScrollTo(scrollView, *child, duration);
}

}  // namespace korvel::ScrollViewExt
