#pragma once

#include <array>
#include <vector>

#include "engine/draw/image.h"
#include "engine/flow/view.h"
#include "game/battle/match/player.h"

namespace brontel {

// The heart rows of the end-of-round view. Lost hearts stay lost until ResetUI.
class EndRoundTransitionUI : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  void ResetUI() const;

 private:
  Routine DisplayLostHeart(HeartChangedEventArgs change);

  // The user's, the opponent's, and a lost one.
  std::array<Sprite, 3> heartSprites;
  // Each plays the breaking of one heart as it hides.
  std::vector<Ref<View>> playerHeartUIs;
  std::vector<Ref<View>> opponentHeartUIs;
  std::vector<Ref<Image>> playerHeartImages;
  std::vector<Ref<Image>> opponentHeartImages;

  FIELDS(EndRoundTransitionUI, (Component), heartSprites, playerHeartUIs, opponentHeartUIs, playerHeartImages,
         opponentHeartImages)
};

}  // namespace brontel
