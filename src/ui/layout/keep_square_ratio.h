#pragma once

#include "core/prelude.h"
#include "engine/layout/layout.h"

namespace korvel {

// Keeps a full-screen background square and centred: one side takes the length of the canvas's other side.
class KeepSquareRatio : public LayoutController {
 public:
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override {}
  bool SizesOwnNode() const override { return true; }

  bool isHorizontalScreen = false;

 private:
  Vec2 appliedSize;

  FIELDS(KeepSquareRatio, (LayoutController), isHorizontalScreen)
};

}  // namespace korvel
