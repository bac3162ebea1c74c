/*
 * Fills the podium from the profiles already known, then place by place as RankingManager reports
 * updates while this component is enabled.
 */
#include "game/screens/ranking/ui_highscore_manager.h"

namespace brontel {

void UIHighscoreManager::OnEnabled() {
  const auto ranking = RankingManager::Ins();
  // It is all or nothing here: with three places and two profiles, none is filled.
  if (const auto& top = ranking->GetTop3UserProfileData(); top.size() >= highscores.size()) {
    for (std::size_t place = 0; place < highscores.size(); ++place) highscores[place]->SetPlayerProfile(*top[place]);
  }
  ranking->OnUpdateTopUserProfile.Add(this, &UIHighscoreManager::UpdateData);
}

void UIHighscoreManager::OnDisabled() {
  if (const auto ranking = RankingManager::Ins()) ranking->OnUpdateTopUserProfile.RemoveAllOf(this);
}

void UIHighscoreManager::UpdateData(RankingManager::UpdateTopUserProfileEventArgs top) const {
  // Ranks count from 1, so rank 1 goes to highscores[0], and ranks beyond the last place are
  // ignored.
  if (top.Rank <= std::ssize(highscores)) highscores[top.Rank - 1]->SetPlayerProfile(*top.Profile);
}

}  // namespace brontel
