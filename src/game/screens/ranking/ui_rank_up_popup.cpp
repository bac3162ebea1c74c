/*
 * Opens the popup, puts both ranks into its text and gives the controller the seen one. Whether it
 * stays open is decided once the controller is ready.
 */
#include "game/screens/ranking/ui_rank_up_popup.h"

namespace brontel {

void UIRankUpPopup::ShowClimb(int seenRank, int currentRank) {
  UIRankUpPopup* popup = Show<UIRankUpPopup>("RankUp");
  popup->summaryText->SetParameter("from", std::to_string(seenRank));
  popup->summaryText->SetParameter("to", std::to_string(currentRank));
  popup->controller->seenRank = seenRank;
  popup->controller->OnReadyDone.Add(popup, [popup] {
    if (!popup->controller->HaveRankUp()) popup->Hide();
  });
}

}  // namespace brontel
