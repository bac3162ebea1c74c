/*
 * Spreads a profile over the player container, the trophy label and the rank label, where a rank
 * of zero or below counts as unknown.
 */
#include "game/screens/ranking/ui_ranking_card.h"

namespace brontel {

void UIRankingCard::SetProfile(int rank, const UserProfileData& profile) const {
  uiPlayerContainer->SetPlayerProfile(rank, profile);
  trophiesText->SetText(std::to_string(profile.Elo));
  SetRank(rank);
}

void UIRankingCard::SetRank(int rank) const { rankText->SetText(rank > 0 ? std::to_string(rank) : "-"); }

}  // namespace brontel
