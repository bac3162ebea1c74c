#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace engine {

// Anchors its node, the panel, to the part of the screen that nothing covers.
class SafeArea : public Component {
 public:
  // In screen space: the whole screen, unless the host says otherwise.
  static Rect ScreenSafeArea();
  static void SetScreenSafeArea(const Rect& area);

  Node& Panel() const { return GetNode(); }
  // The screen's, without the insets that this panel ignores.
  Rect GetSafeArea() const;
  // Whether it is at work: enabled, and so keeping the panel fitted.
  bool ApplyingSafeArea() const { return IsActiveAndEnabled(); }

  void OnEnabled() override { OnFrame(); }
  void OnFrame() override;

  bool applyTop = true;
  bool applyBottom = true;
  Event<> onApplied;

 private:
  std::optional<Rect> applied;

  FIELDS(SafeArea, (Component), applyTop, applyBottom)
};

}  // namespace engine
