#pragma once

#include <vector>

#include "core/prelude.h"

namespace brontel {

// A frame after it is enabled, makes its node as wide or as high as the listed nodes together.
class ChildSizeFitter : public Component {
 public:
  void OnEnabled() override { FitNextFrame(); }

 private:
  Routine FitNextFrame();

  std::vector<Ref<Node>> childRects;
  bool fitHorizontal = false;
  bool fitVertical = false;

  FIELDS(ChildSizeFitter, (Component), childRects, fitHorizontal, fitVertical)
};

}  // namespace brontel
