#pragma once

#include "core/prelude.h"

namespace brontel {

// The bar that shows which side is ahead in a battle round. Each of its halves stretches over half the screen.
class UIRoundState : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  // The user's share, from 0 to 1.
  void SetTargetAdvantage(float advantage);

 private:
  Ref<Node> leftBar;
  Ref<Node> rightBar;
  float lerpSpeed = 0;
  // Taken off each half.
  float offset = 25;
  float targetAdvantage = 0.5f;
  float currentAdvantage = 0.5f;

  FIELDS(UIRoundState, (Component), leftBar, rightBar, lerpSpeed, offset)
};

}  // namespace brontel
