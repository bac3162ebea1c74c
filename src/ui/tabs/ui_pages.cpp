/*
 * Turns the pages of a tab bar by sliding them. A tab or a long enough swipe has TakeHoldOfPage
 * note the page's rest position and width, UpdateVisibility put the neighbour beside it, and
 * SmoothChangePage select the new tab and slide both. While smoothMoving is set, FocusTab and
 * newly begun drags do nothing; the end of Slide clears it and hides the page left behind. Drags
 * that belong to the parent are passed on through forwardParentDrag.
 */
#include "ui/tabs/ui_pages.h"

#include <cmath>

#include "engine/tween/tweens.h"

namespace korvel {

void UIPages::SetVisiblePage(int count) { visiblePage = std::clamp(count, 0, static_cast<int>(TabItems().size())); }

void UIPages::OnFirstFrame() {
  // Has to come first: it selects the default tab, and RestOnCurrentPage uses the current item and
  // page without a check.
  UITab::OnFirstFrame();
  RestOnCurrentPage();
  visiblePage = static_cast<int>(TabItems().size());
}

void UIPages::AddTab(UITabItem& item, UITabContent* content) {
  UITab::AddTab(item, content);
  visiblePage = static_cast<int>(TabItems().size());
}

void UIPages::UpdateListTab() {
  UITab::UpdateListTab();
  if (CurrTabContent()) RestOnCurrentPage();
}

void UIPages::RestOnCurrentPage() {
  Page().SetAnchoredPosition({});
  CurrTabContent()->Show(true);
  MoveCursorTo(*CurrTabItem());
  forwardParentDrag = ForwardParentDrag(GetNode());
}

void UIPages::FocusTab(UITabItem* item) {
  const int index = IndexOf(item);
  if (smoothMoving || index == CurrTabIndex()) return;
  if (!Slides()) {
    UITab::SetFocusTab(item);
    // A swipe may have left this page to one side.
    if (CurrTabContent()) Page().SetAnchoredPosition({});
    return onPageChanged(*item);
  }
  if (!CanReach(index)) return;
  TakeHoldOfPage();
  UpdateVisibility(index);
  // From page 0 to page 3 the pages still move by a single width, as the target was put right
  // beside the current page.
  SmoothChangePage(index - CurrTabIndex(), {index < CurrTabIndex() ? pageSize : -pageSize, 0});
}

void UIPages::SetFocusTab(UITabItem* item) {
  if (!Slides() || !item) return UITab::SetFocusTab(item);
  // Unlike the base, this hides nothing, since both pages must stay visible until the slide ends.
  Select(*item);
  onTabSelected(*item);
}

void UIPages::TakeHoldOfPage() {
  rootPosition = Page().AnchoredPosition();
  pageSize = Page().Size().x;
  visibleTabContents = {CurrTabContent()};
}

void UIPages::UpdateVisibility(int index) {
  if (!CanReach(index)) return;
  const Ref<UITabContent> neighbour = TabItem(index)->tabContent;
  // A drag asks for its neighbour at each move, and a page listed twice would be moved twice per
  // step.
  if (std::ranges::count(visibleTabContents, neighbour.Get(), &Ref<UITabContent>::Get) > 0) return;
  neighbour->GetNode().SetAnchoredPosition(Page().AnchoredPosition() +
                                           Vec2(index < CurrTabIndex() ? -pageSize : pageSize, 0));
  neighbour->Show(true);
  visibleTabContents.push_back(neighbour);
}

void UIPages::SmoothChangePage(int relativeIndex, Vec2 delta) {
  smoothMoving = true;
  // Selected before the slide, whose end keeps only the current page visible.
  SetFocusTab(TabItem(CurrTabIndex() + relativeIndex));
  Slide(delta, [this] { onPageChanged(*CurrTabItem()); });
  onPageWillChange(*CurrTabItem());
  MoveCursorTo(*CurrTabItem());
}

void UIPages::Slide(Vec2 delta, std::function<void()> onArrived) {
  smoothMoving = true;
  for (const Ref<UITabContent>& page : visibleTabContents) {
    tween::AnchoredMove(page->GetNode(), page->GetNode().AnchoredPosition() + delta, scrollDuration)
        .InRealTime(ignoreTimescale);
  }
  tween::After(this, scrollDuration, [this, onArrived] {
    for (const Ref<UITabContent>& page : std::exchange(visibleTabContents, {})) page->Show(page == CurrTabContent());
    // Cleared before onArrived, so that its listeners can already focus another tab.
    smoothMoving = false;
    if (onArrived) onArrived();
  }).InRealTime(ignoreTimescale);
}

void UIPages::OnInitializePotentialDrag(const PointerEvent& event) {
  forwardParentDrag.OnInitializePotentialDrag(event);
}

void UIPages::OnBeginDrag(const PointerEvent& event) {
  forwardParentDrag.OnBeginDrag(event);
  // Decided once for the whole gesture: a drag begun during a slide stays ignored after the slide
  // has ended.
  skipDrag = !dragEnabled || forwardParentDrag.RouteToParent() || smoothMoving;
  if (skipDrag) return;
  TakeHoldOfPage();
  lastPosition = event.pressPosition;
}

void UIPages::OnDrag(const PointerEvent& event) {
  if (forwardParentDrag.RouteToParent()) return forwardParentDrag.OnDrag(event);
  if (skipDrag) return;
  const float delta = event.position.x - std::exchange(lastPosition, event.position).x;
  // A first page that was pulled to the left may still be drawn back; only from rest onwards does
  // the parent take over.
  const bool beforeFirst = delta > 0 && CurrTabIndex() == 0 && PageOffset().x >= 0;
  const bool afterLast = delta < 0 && CurrTabIndex() == visiblePage - 1 && PageOffset().x <= 0;
  if (beforeFirst || afterLast) return forwardParentDrag.HandOver(event);
  UpdateVisibility(CurrTabIndex() + (delta >= 0 ? -1 : 1));
  UpdatePosition(delta);
}

// A page that comes back stops exactly at rest before it goes the other way.
void UIPages::UpdatePosition(float fingerDelta) {
  const float offset = PageOffset().x;
  float step = (1 - dragDamp) * fingerDelta;
  // With dragDamp 0.5, a page 10 to the right and a finger movement of -40, the step of -20 is cut
  // to -10.
  if (offset != 0 && std::abs(step) > std::abs(offset)) step = std::copysign(offset, step);
  for (const Ref<UITabContent>& page : visibleTabContents) {
    page->GetNode().SetAnchoredPosition(page->GetNode().AnchoredPosition() + Vec2(step, 0));
  }
}

void UIPages::OnEndDrag(const PointerEvent& event) {
  if (forwardParentDrag.RouteToParent()) return forwardParentDrag.OnEndDrag(event);
  if (skipDrag) return;
  const Vec2 offset = PageOffset();
  const int side = offset.x >= 0 ? 1 : -1;
  // Measured on the finger, not on the damped page: at a width of 1000 and a threshold of 0.2, it
  // takes 200.
  const bool farEnough = std::abs(event.pressPosition.x - event.position.x) / pageSize >= dragThreshold;
  if (!farEnough || !CanReach(CurrTabIndex() - side)) return Slide(-offset, nullptr);
  UpdateVisibility(CurrTabIndex() - side);
  // Only the rest of the way is left: a page 1000 wide and already 100 to the right slides 900
  // more.
  SmoothChangePage(-side, Vec2(static_cast<float>(side) * pageSize, 0) - offset);
}

}  // namespace korvel
