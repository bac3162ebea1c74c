/*
 * Fills each row with the node that its milestone's template makes, and scrolls the current
 * milestone to the middle. FillRow passes the milestone to the row's holder, which picks or makes
 * the node, and only then can the row be measured by it.
 */
#include "features/tracks/ui_user_progressor_list.h"

namespace korvel {

void UIUserProgressorList::FocusCurrent(float duration) {
  if (!IsStarted() || IsSmoothScrolling()) return;
  SmoothScrollTo(CurrentIndex(), duration, {.viewportPoint = 0.5f, .itemPoint = focusInset});
}

void UIUserProgressorList::FillRow(Node& row, int index) {
  ProgressDetailViewHolder& holder = row.GetOrAdd<ProgressDetailViewHolder>();
  holder.SetData(group, progresses[index], statProgress);
  Vec2 size = row.Size();
  // The row takes the node's length along the scroll direction and keeps its own breadth.
  size[Direction()] = holder.UIProgressNode().GetNode().Size()[Direction()];
  row.SetSize(size);
}

UIStatProgress& UIUserProgressorList::NodeOf(const Node& row) const {
  return row.Get<ProgressDetailViewHolder>()->UIProgressNode();
}

void ProgressDetailViewHolder::SetData(const std::shared_ptr<StatProgressGroup>& track,
                                       const std::shared_ptr<ProgressDetail>& milestone,
                                       const Template& defaultTemplate) {
  const Template& wanted = milestone->customTemplate ? milestone->customTemplate : defaultTemplate;
  // A key not met before yields an empty entry, filled by the next line.
  Ref<UIStatProgress>& node = progressNodes[wanted.Key()];
  if (!node) node = wanted.Instantiate<UIStatProgress>(GetNode().FindChild("Container"));
  if (shown) shown->GetNode().SetActive(false);
  shown = node;
  shown->GetNode().SetActive(true);
  shown->SetData(track, milestone);
  // The insertion succeeds once for each id, so scrolling back does not replay the animation.
  if (animateds->insert(milestone->id).second) shown->PlayShowAnimation();
}

}  // namespace korvel
