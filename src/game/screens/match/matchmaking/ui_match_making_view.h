#pragma once

#include <string>
#include <vector>

#include "game/screens/match/matchmaking/ui_player_container.h"
#include "ui/screens/base_view.h"

namespace brontel {

// Rolls players past until the opponent is known, and stops on that one. The plates stand side by side by their
// anchors, so they all share one anchored x: the roll's offset. It needs four plates at least 300 wide.
class UIMatchMakingView : public BaseView {
 public:
  void OnShow() override;
  void OnHide() override;
  void OnFrame() override;

 private:
  Routine Search();
  Routine ShowNativeAds();
  Routine StopAtOpponent();
  void UpdateLoadingLabel() const;
  void UpdateOpponents();
  // Each plate shows the profile after that of the plate before.
  void SetOpponents(int firstProfileIndex) const;
  void SetOffset(float value);
  int SlotCount() const { return static_cast<int>(uiOpponentContainers.size()); }
  float SlotWidth() const { return uiOpponentContainers.front()->GetNode().Size().x; }

  Ref<UIPlayerContainer> uiPlayerContainer;
  std::string baseLoading;
  Ref<Label> loadingLabel;
  std::vector<Ref<UIPlayerContainer>> uiOpponentContainers;
  Ref<Node> nativeAds;
  // Pixels a second.
  float originalMovementSpeed = 1500;
  float slowdownMovementSpeed = 600;
  float slideShowDuration = 3;

  double loadingStartTime = 0;
  float movementSpeed = 0;
  float offset = 0;
  bool isRolling = false;

  FIELDS(UIMatchMakingView, (BaseView), uiPlayerContainer, baseLoading, loadingLabel, uiOpponentContainers, nativeAds,
         originalMovementSpeed, slowdownMovementSpeed, slideShowDuration)
};

}  // namespace brontel
