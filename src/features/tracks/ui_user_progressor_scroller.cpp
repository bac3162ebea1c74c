/*
 * Gives each milestone a row made from its own template or the default one, and centres the
 * current row on request.
 */
#include "features/tracks/ui_user_progressor_scroller.h"

namespace korvel {

void UIUserProgressorScroller::FocusCurrent(float duration) {
  SmoothScrollTo(CurrentIndex(), duration, {.viewportPoint = 0.5f, .itemPoint = 0.5f});
}

Template UIUserProgressorScroller::TemplateFor(int index) const {
  return progresses[index]->customTemplate ? progresses[index]->customTemplate : defaultTemplate;
}

void UIUserProgressorScroller::FillRow(Node& row, int index) {
  NodeOf(row).SetData(group, progresses[index]);
  // The id is new to the set only once, so a refilled row stays still.
  if (animateds.insert(progresses[index]->id).second) NodeOf(row).PlayShowAnimation();
}

}  // namespace korvel
