#pragma once

#include <string>
#include <vector>

#include "game/screens/match/matchmaking/ui_player_container.h"
#include "ui/screens/base_view.h"

namespace brontel {

// Rolls players past until the opponent is known, and stops on that one. The plates stand side by side by their
// anchors, so they all share one anchored x: the roll's offset. It needs four plates at least 300 wide. A search that
// finds no one in its time goes back to the lobby, which then says that there is no connection.
class UIMatchMakingView : public BaseView {
 public:
  void OnShow() override;
  void OnHide() override;
  void OnFrame() override;

 private:
  Routine Search();
  // The shortest roll, and on until the opponent is known or the search's time is up.
  Routine EndSlideShowDelay();
  void GiveUp() const;
  // Puts the opponent on the stop plate while that is out of sight.
  Routine TriggerStop();
  Routine StopAtOpponent();
  void UpdateLoadingLabel() const;
  void UpdateOpponents();
  // Each plate shows the profile after that of the plate before.
  void SetOpponents(int firstProfileIndex) const;
  // A rolling plate takes the icon of its place in the list, not the profile's own.
  void SetOpponent(int slot, int profileIndex) const;
  void SetOpponent(int slot, const UserProfileData& profile) const;
  int GetOpponentProfileIndex(int slot) const { return Plate(slot).GetPlayerProfileIndex(); }
  // A negative slot counts from the end.
  UIPlayerContainer& Plate(int slot) const { return *uiOpponentContainers.at(slot < 0 ? slot + SlotCount() : slot); }
  int StopIndex() const { return SlotCount() - 2; }
  // The offset at which the stop plate sits on the mark.
  float StopOffset() const { return -SlotWidth() * static_cast<float>(StopIndex()); }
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
  // Real seconds of the search's frames, so that time away from the game, paused, does not count.
  float searchLimitSeconds = 20;
  // Sent when the search gives up, as the cancel control sends it; then the notice.
  std::string cancelEvent;
  std::string noConnectionEvent;

  Routine searching;
  double loadingStartTime = 0;
  double searchedSeconds = 0;
  float movementSpeed = 0;
  float offset = 0;
  bool isShowing = false;
  bool isRolling = false;

  FIELDS(UIMatchMakingView, (BaseView), uiPlayerContainer, baseLoading, loadingLabel, uiOpponentContainers, nativeAds,
         originalMovementSpeed, slowdownMovementSpeed, slideShowDuration, searchLimitSeconds, cancelEvent,
         noConnectionEvent)
};

}  // namespace brontel
