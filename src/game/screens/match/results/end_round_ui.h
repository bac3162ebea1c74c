#pragma once

#include "game/screens/match/player_plates.h"
#include "game/screens/match/results/end_round_transition_ui.h"
#include "ui/screens/base_view.h"

namespace brontel {

// Shows the hearts after a battle round, then leads on to the next round or to the result.
class EndRoundUI : public BaseView {
 public:
  void OnShow() override;
  void OnHide() override;

 private:
  Routine DelayHide();

  Ref<EndRoundTransitionUI> endRoundTransitionUI;
  PlayerPlates plates;
  Ref<Node> nativeAds;
  bool isWaitingToReset = false;

  FIELDS(EndRoundUI, (BaseView), endRoundTransitionUI, plates, nativeAds)
};

}  // namespace brontel
