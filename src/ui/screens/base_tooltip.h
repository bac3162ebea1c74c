#pragma once

#include "ui/screens/passing_popup.h"

namespace korvel {

// A popup that stands next to a node on the screen.
class BaseTooltip : public PassingPopup<BaseTooltip> {
 public:
  // These throw for an unknown name.
  static void Show(const std::string& name, Node& target);
  static void ShowWithParams(const std::string& name, Node& target, const Params& parameters);

  Ref<Node> Target() const { return target; }
  // In the world, as it was when the target was set.
  Vec2 TargetPosition() const { return targetPosition; }
  void SetTarget(Node& node);

  void OnShow() override;

  // From the target. It is turned away from the near edges of the screen.
  Vec2 offset;

 private:
  static BaseTooltip& CreateFor(const std::string& name, Node& target);

  Ref<Node> target;
  Vec2 targetPosition;

  FIELDS(BaseTooltip, (PassingPopup), offset)
};

}  // namespace korvel
