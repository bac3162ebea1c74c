/*
 * Turns the player's value into a position on a bar that stands still while the milestones scroll
 * over it. OnEnabled binds the track, and OnFirstFrame fills the list from it, so the binding has
 * to come first. When the scroll position changes, the value is judged to lie before, beyond or
 * near the visible nodes, and UpdateFillBar measures the last case.
 */
#include "features/tracks/track_view.h"

#include "economy/progress/user_progress.h"
#include "engine/draw/screen.h"
#include "playerdata/profile/user_data.h"

namespace korvel {

void TrackView::OnAttached() {
  constexpr float kFocusSeconds = 0.5f;
  focusButton->GetNode().SetActive(false);
  focusButton->onClick.Add(this, [this] { FocusCurrent(kFocusSeconds); });
}

void TrackView::OnEnabled() {
  UpdateProgresses();
  currentValue = UserData::Stat(groupDetail->statId).AsInt();
  // Before the first frame the list has not been filled; OnFirstFrame does that and focuses by
  // itself.
  if (!IsStarted()) return;
  for (const Ref<UIStatProgress>& node : VisibleNodes()) node->UpdateUI();
  FocusCurrent(0);
}

void TrackView::OnFirstFrame() {
  RecyclingList::OnFirstFrame();
  ResetItems(static_cast<int>(progresses.size()));
  FocusCurrent(0);
}

void TrackView::UpdateProgresses() {
  if (groupDetail) return;
  if (stat == kNoId) throw std::invalid_argument("Stat == -1");
  groupDetail = StatProgressAsset::Ins()->FindGroup(stat);
  if (!groupDetail) throw std::invalid_argument(fmt::format("The stat {} has no track", stat.ToString()));
  // From here on the linked group's statId supplies the value, which may differ from `stat`.
  if (auto linked = groupDetail->LinkedGroup()) groupDetail = std::move(linked);
  // CurrentIndex searches by halves, and the front and back of the visible nodes are taken as
  // lowest and highest, so the order must be ascending.
  std::ranges::stable_sort(groupDetail->progresses, {}, &ProgressDetail::requireValue);
  progresses = groupDetail->progresses;
  group = UserProgress::Ins().FindGroup(groupDetail->id);
}

// Steps one back from the first milestone above the value. With 0, 10 and 20 and a value of 10,
// that is index 2, so the result is 1. A value below the first milestone would give -1 and is
// raised to 0.
int TrackView::CurrentIndex() const {
  const auto ahead = std::ranges::upper_bound(progresses, currentValue, {}, &ProgressDetail::requireValue);
  return std::max(static_cast<int>(ahead - progresses.begin()) - 1, 0);
}

std::vector<Ref<UIStatProgress>> TrackView::VisibleNodes() const {
  std::vector<Ref<UIStatProgress>> nodes;
  for (const Row& row : VisibleRows()) nodes.emplace_back(NodeOf(*row.node));
  return nodes;
}

void TrackView::OnScrollPositionChanged() {
  const auto nodes = VisibleNodes();
  if (!fillBar || nodes.empty()) return;
  currentValue = UserData::Stat(groupDetail->statId).AsInt();
  const ProgressDetail& lowest = *nodes.front()->Detail();
  const ProgressDetail& highest = *nodes.back()->Detail();
  // With steps of 20, a lowest node of 100 puts values under 90 before the view, and a highest
  // node of 100 puts values over 130 beyond it.
  const bool before = static_cast<float>(currentValue - lowest.requireValue) < -lowest.StepToNext() / 2;
  const bool beyond =
      static_cast<float>(currentValue - highest.requireValue) > highest.StepToNext() + highest.StepToNext() / 2;
  focusButton->GetNode().SetActive(before || beyond);
  if (!before && !beyond) return UpdateFillBar();
  fillBar->SetFillAmount(before ? 0 : 1);
  if (cursor) cursor->SetActive(false);
}

void TrackView::UpdateFillBar() {
  const auto nodes = VisibleNodes();
  if (nodes.empty()) return;
  // Stays at the first node even if its requirement is not met, in which case the distance past it
  // is negative.
  std::size_t reached = 0;
  while (reached + 1 < nodes.size() && nodes[reached + 1]->RequireValue() <= currentValue) ++reached;
  const UIStatProgress& node = *nodes[reached];
  const UIStatProgress* next = reached + 1 < nodes.size() ? nodes[reached + 1].Get() : nullptr;
  // The nodes scroll and the bar does not, so the point passes through screen space from one's
  // coordinates to the other's.
  const Vec2 onScreen =
      LocalToScreen(node.GetNode(), UpdateLocalPosition(node, next, currentValue - node.RequireValue()));

  const Axis axis = FillAxis();
  const Vec2 onBar = ScreenToLocal(fillBar->GetNode(), onScreen);
  fillBar->SetFillAmount(GetFillPos(onBar) / fillBar->GetNode().Size()[axis]);
  if (currentValueText) currentValueText->SetText(std::to_string(currentValue));
  if (!cursor) return;
  cursor->SetActive(true);
  Vec2 position = cursor->LocalPosition();
  position[axis] = onBar[axis];
  cursor->SetLocalPosition(position);
}

// The first half of a step covers half of its own node, and the second half of the next.
Vec2 TrackView::UpdateLocalPosition(const UIStatProgress& node, const UIStatProgress* next, int past) const {
  const float step = node.Detail()->StepToNext();
  if (step == 0) return {};
  const Axis axis = FillAxis();
  const float ownSize = node.GetNode().Size()[axis];
  const float nextSize = next ? next->GetNode().Size()[axis] : ownSize;
  // With a step of 10, sizes of 100 and 60 and a value 7 past, 5 fall on this node and 2 on the
  // next: (5 * 100 + 2 * 60) / 10 = 62. A negative `past` stays wholly on this node.
  const float onOwn = std::min(step / 2, static_cast<float>(past));
  const float distance = (onOwn * ownSize + (static_cast<float>(past) - onOwn) * nextSize) / step;
  Vec2 offset{};
  offset[axis] = fillBar->fillReversed ? -distance : distance;
  return offset;
}

// Local coordinates count from the pivot, the fill from an edge. On a bar 200 long with its pivot
// in the middle, 30 becomes 130, or 70 when reversed.
float TrackView::GetFillPos(Vec2 local) const {
  const Axis axis = FillAxis();
  const float pivot = fillBar->GetNode().Size()[axis] * fillBar->GetNode().Pivot()[axis];
  return fillBar->fillReversed ? pivot - local[axis] : pivot + local[axis];
}

Axis TrackView::FillAxis() const {
  if (fillBar->fill == FillMethod::Horizontal) return kAxisX;
  if (fillBar->fill == FillMethod::Vertical) return kAxisY;
  throw std::invalid_argument(fmt::format("Fill Method {} is not supported!!", EnumName(fillBar->fill)));
}

}  // namespace korvel
