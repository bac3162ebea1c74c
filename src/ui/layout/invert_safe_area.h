#pragma once

#include "core/prelude.h"
#include "engine/layout/safe_area.h"

namespace korvel {

// Lets a node inside a safe-area panel reach back out over the screen's unsafe edges.
class InvertSafeArea : public Component {
 public:
  void OnAttached() override;
  void OnFirstFrame() override;

  // Stretches the node over the panel first.
  bool useNormal = false;
  // The nearest above, unless it is set.
  Ref<SafeArea> ParentSafeArea;

 private:
  void Apply();

  FIELDS(InvertSafeArea, (Component), useNormal, ParentSafeArea)
};

}  // namespace korvel
