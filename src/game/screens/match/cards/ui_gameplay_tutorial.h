#pragma once

#include <vector>

#include "core/prelude.h"

namespace brontel {

// The hands that point at the cards of a user's very first deal.
class UIGameplayTutorial : public Component {
 public:
  void OnAttached() override { HideTutorial(); }

  void ShowTutorial() const;
  void HideTutorial() const;

 private:
  std::vector<Ref<Node>> handContainers;
  Ref<Node> textContainer;
  float moveAmount = 50;
  float duration = 1;

  FIELDS(UIGameplayTutorial, (Component), handContainers, textContainer, moveAmount, duration)
};

}  // namespace brontel
