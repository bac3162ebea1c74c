#pragma once

#include "core/prelude.h"
#include "engine/draw/canvas.h"

namespace brontel {

// Lifts the canvas of its node out of its parents' order.
class UISortingCanvas : public Component {
 public:
  void OnFirstFrame() override {
    Canvas& canvas = *GetNode().Get<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
  }

 private:
  int sortingOrder = 0;

  FIELDS(UISortingCanvas, (Component), sortingOrder)
};

}  // namespace brontel
