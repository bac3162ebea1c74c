#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/controls/scroll_view.h"

// Each moves the content so that the target stands at the viewport's pivot, inside the content's padding, as far as
// the content can be scrolled. A duration of 0 moves it at once.
namespace korvel::ScrollViewExt {

void SmoothScrollTo(ScrollView& scrollView, const Node& target, float duration);
// Does nothing when the content has no such child.
void SmoothScrollTo(ScrollView& scrollView, std::string_view childName, float duration);
// The target ends `offset` away from that place, and the content stays as it is on an axis where `fixedAxis` is not 0.
void SmoothScrollTo(ScrollView& scrollView, const Node& target, Vec2 offset, Vec2 fixedAxis, float duration);

}  // namespace korvel::ScrollViewExt
