#include "game/screens/ranking/ui_rankings.h"

#include "core/text/composite_format.h"
#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/lobby/ranking_manager.h"
#include "game/screens/ranking/ui_rank_up_popup.h"
#include "online/leaderboard/leaderboard_rest_api.h"

namespace brontel {
namespace {

// For a new score to reach the server before the rows are asked for.
constexpr double kReportSeconds = 0.5;

}  // namespace

void UIRankings::Reload() {
  StopAllRoutines();
  Load();
  if (GameManager::Ins()->GetBendingTrophies() != 0) ReloadAfterCountUp();
}

// The score that ends a count-up moves the user, and drops the cached rows from which the lists would page on.
Routine UIRankings::ReloadAfterCountUp() {
  while (GameManager::Ins()->GetBendingTrophies() != 0) co_await NextFrame();
  co_await RealSeconds(kReportSeconds);
  Reload();
}

Routine UIRankings::Load() {
  const auto ranking = RankingManager::Ins();
  const auto showOwnCard = [&] {
    userRankingCardContainer->SetProfile(ranking->CurrentRank, *GameManager::Ins()->GetUserProfile());
  };
  uiLeaderBoard->GetNode().SetActive(false);
  uiLeaderBoard->Clear();
  ShowLeague();
  showOwnCard();
  // The rank in hand may be from before the last trophies were counted in.
  ranking->UpdateData();
  while (ranking->IsLoading) co_await NextFrame();

  uiLeaderBoard->GetNode().SetActive(true);
  LogInfo("Current rank: {}", ranking->CurrentRank);
  showOwnCard();
  ranking->SetBendingUpdateRanking(false);
  if (ranking->CurrentRank <= 0 || !GetView().IsShown()) co_return;
  if (ranking->CurrentRank < ranking->LastRank()) UIRankUpPopup::ShowClimb(ranking->LastRank(), ranking->CurrentRank);
  ranking->UpdateLastRank();
}

void UIRankings::ShowLeague() const {
  const int elo = GameManager::Ins()->UserElo();
  const auto& milestone = GameConfig::Ins()->progressConfig.GetTrophyMilestoneConfig(elo);
  const int most = std::max(milestone.To - 1, elo);
  leagueText->SetParameter("from", ToText(std::int64_t{milestone.From}, "N0"));
  leagueText->SetParameter("to", ToText(std::int64_t{most}, "N0"));
  leagueList->SetScoreRange(milestone.From, most, true);
  if (leagueOwnIcon) leagueOwnIcon->sprite = GameManager::Ins()->UserIcon();
  // A failed load has switched it off, and then it would never ask again.
  leagueOwnRow->ReloadScore();
}

void UIRankings::OnFrame() {
  if (const bool refused = LeaderboardRestAPI::KeyRefused(); keyRefusedNotice->IsActive() != refused)
    keyRefusedNotice->SetActive(refused);
  const auto ranking = RankingManager::Ins();
  const bool outOfView = ranking->CurrentRank < ranking->MinRank || ranking->CurrentRank > ranking->MaxRank;
  if (std::exchange(isShowingUserCardContainer, outOfView) == outOfView) return;
  outOfView ? userRankingCardContainer->Show() : userRankingCardContainer->Hide();
}

}  // namespace brontel
