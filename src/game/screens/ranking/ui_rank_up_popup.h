#pragma once

#include "features/leaderboard/rank_up_anim_controller.h"
#include "ui/screens/base_popup.h"

namespace brontel {

// Plays the user's climb since the ranking was last seen. It leaves by itself if the rows cannot be had.
class UIRankUpPopup : public BasePopup {
 public:
  static void ShowClimb(int seenRank, int currentRank);

 private:
  Ref<RankUpAnimController> controller;
  Ref<Label> summaryText;

  FIELDS(UIRankUpPopup, (BasePopup), controller, summaryText)
};

}  // namespace brontel
