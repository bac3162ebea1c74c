#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/controls/button.h"

namespace korvel {

class UIRatingStar : public Component {
 public:
  void OnFirstFrame() override;

  int star = 0;
  // Shown while the rating reaches this star.
  Ref<Node> starNode;
  Event<int> OnClick;

  FIELDS(UIRatingStar, (Component), star, starNode)
};

// Stars to choose from, and a button that sends a pleased player on to the store.
class UIRating : public Component {
 public:
  void OnStartSelect(int starCount);
  void DoRate();

  void OnFirstFrame() override;

  int initStar = 4;
  // The store opens for ratings above this.
  int openStoreStar = 4;
  std::vector<Ref<UIRatingStar>> stars;
  Ref<Button> ratingButton;
  SceneEvent<int> onRated;

 private:
  int currentRating = 0;

  FIELDS(UIRating, (Component), initStar, openStoreStar, stars, ratingButton, onRated)
};

}  // namespace korvel
