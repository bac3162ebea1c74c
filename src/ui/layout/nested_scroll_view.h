#pragma once

#include "engine/controls/scroll_view.h"
#include "ui/layout/forward_parent_drag.h"

namespace korvel {

// A scroll view inside another that goes the other way.
class NestedScrollView : public ScrollView {
 public:
  void OnAttached() override;
  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  ForwardParentDrag forwardDrag;

  FIELDS(NestedScrollView, (ScrollView))
};

}  // namespace korvel
