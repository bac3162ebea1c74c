#pragma once

#include "core/prelude.h"
#include "engine/input/pointer_handlers.h"

namespace korvel {

// Hands the drags that cross a view's own direction to the nearest ancestor that takes drags. The view calls each
// function from its own handler of that phase.
class ForwardParentDrag {
 public:
  ForwardParentDrag() = default;
  explicit ForwardParentDrag(Node& owner, bool horizontal = true, bool vertical = false)
      : owner(owner), horizontal(horizontal), vertical(vertical) {}

  // Whether the present drag goes to the ancestor.
  bool RouteToParent() const { return routeToParent; }
  // Gives it the rest of the present drag.
  void HandOver(const PointerEvent& event);

  void OnInitializePotentialDrag(const PointerEvent& event);
  void OnBeginDrag(const PointerEvent& event);
  void OnDrag(const PointerEvent& event) const;
  void OnEndDrag(const PointerEvent& event);

 private:
  Ref<Node> owner;
  bool horizontal = true;
  bool vertical = false;
  Ref<DragHandler> parent;
  bool cachedParent = false;
  bool routeToParent = false;
};

}  // namespace korvel
