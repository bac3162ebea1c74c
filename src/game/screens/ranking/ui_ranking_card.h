#pragma once

#include "game/screens/match/matchmaking/ui_player_container.h"

namespace brontel {

// One player's rank, profile and trophies.
class UIRankingCard : public Component {
 public:
  void SetProfile(int rank, const UserProfileData& profile) const;
  // A dash while the rank is not known.
  void SetRank(int rank) const;

 private:
  Ref<UIPlayerContainer> uiPlayerContainer;
  Ref<Label> trophiesText;
  Ref<Label> rankText;

  FIELDS(UIRankingCard, (Component), uiPlayerContainer, trophiesText, rankText)
};

}  // namespace brontel
