#pragma once

#include <functional>

#include "ui/layout/forward_parent_drag.h"
#include "ui/tabs/ui_tab.h"

namespace korvel {

// A tab bar whose pages stand side by side, and slide under a swipe as well as for a tab.
class UIPages : public UITab, public DragHandler {
 public:
  // Pages from this index on cannot be reached.
  int VisiblePage() const { return visiblePage; }
  void SetVisiblePage(int count);

  using UITab::FocusTab;
  void FocusTab(UITabItem* item) override;
  void SetFocusTab(UITabItem* item) override;
  void AddTab(UITabItem& item, UITabContent* content) override;
  void UpdateListTab() override;

  void OnFirstFrame() override;
  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  // The part of a page's width that the finger must travel to turn it.
  float dragThreshold = 0.2f;
  // The part of the finger's movement that the page does not follow.
  float dragDamp = 0.5f;
  bool dragEnabled = true;
  bool playAnimation = true;
  bool ignoreTimescale = true;
  Event<UITabItem&> onPageWillChange;
  Event<UITabItem&> onPageChanged;

 private:
  Node& Page() const { return CurrTabContent()->GetNode(); }
  Vec2 PageOffset() const { return Page().AnchoredPosition() - rootPosition; }
  bool Slides() const { return playAnimation && CurrTabContent(); }
  bool CanReach(int index) const { return index >= 0 && index < visiblePage; }
  void RestOnCurrentPage();
  void TakeHoldOfPage();
  // Puts that page beside the current one, on the side on which it lies.
  void UpdateVisibility(int index);
  void UpdatePosition(float fingerDelta);
  void SmoothChangePage(int relativeIndex, Vec2 delta);
  void Slide(Vec2 delta, std::function<void()> onArrived);

  ForwardParentDrag forwardParentDrag;
  std::vector<Ref<UITabContent>> visibleTabContents;
  Vec2 lastPosition;
  Vec2 rootPosition;
  float pageSize = 0;
  int visiblePage = 0;
  bool smoothMoving = false;
  bool skipDrag = false;

  FIELDS(UIPages, (UITab), dragThreshold, dragDamp, dragEnabled, playAnimation, ignoreTimescale)
};

}  // namespace korvel
