/*
 * Shows the user's own score in two steps: the node is switched by what the client already knows,
 * then again by what the load returns. Enabling and both setters lead to ReloadScore, which picks
 * the current or the last period.
 */
#include "features/leaderboard/ui_my_leaderboard_record.h"

#include "online/leaderboard/leaderboard.h"

namespace korvel {

void UIMyLeaderboardRecord::OnEnabled() {
  // Else a row that the cache does not know of would switch the node off and on for ever.
  if (!switching) ReloadScore();
}

void UIMyLeaderboardRecord::ReloadScore() { timeForm == LeaderboardTimeForm::Last ? GetMyLastScore() : GetMyScore(); }

void UIMyLeaderboardRecord::SetTimeSpan(LeaderboardTimespan value) {
  timeSpan = value;
  ReloadScore();
}

void UIMyLeaderboardRecord::SetTimeForm(LeaderboardTimeForm value) {
  timeForm = value;
  ReloadScore();
}

Task<> UIMyLeaderboardRecord::GetMyScore() {
  Switch(Leaderboard::HaveMyScore(leaderboardId, timeSpan));
  Show(co_await Leaderboard::LoadMyScore(leaderboardId, timeSpan));
}

Task<> UIMyLeaderboardRecord::GetMyLastScore() {
  Switch(Leaderboard::HaveMyLastScore(leaderboardId, timeSpan));
  Show(co_await Leaderboard::LoadMyLastScore(leaderboardId, timeSpan));
}

void UIMyLeaderboardRecord::Show(const ScorePtr& row) {
  // A null row hides the node and leaves the labels as they were, since SetData would read through
  // it.
  Switch(row != nullptr);
  if (row) SetData(row);
}

void UIMyLeaderboardRecord::Switch(bool active) {
  switching = true;
  GetNode().SetActive(active);
  switching = false;
}

}  // namespace korvel
