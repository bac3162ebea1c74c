/*
 * Loads the user's leaderboard rank and compares it with the last rank the user has seen. A
 * refresh starts from the game manager's user data event, from the timer in OnFrame, or from a
 * caller that clears the pending flag. Each of them ends in LoadRank, which sets CurrentRank, and
 * a successful load then raises OnUpdateRank with the seen and current ranks. The seen rank lives
 * in UserProperty, and the time of the last refresh lives in PlayerData.
 */
#include "game/model/lobby/ranking_manager.h"

#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/user_property.h"
#include "online/leaderboard/leaderboard.h"

namespace brontel {
namespace {

constexpr int kPodiumPlaces = 3;
constexpr std::int64_t kNever = -1;

}  // namespace

void RankingManager::OnEnabled() { GameManager::Ins()->OnUpdateUserData.Add(this, &RankingManager::UpdateData); }

void RankingManager::OnDisabled() {
  // The game manager may already be gone here, so unlike in OnEnabled it is checked first.
  if (const auto game = GameManager::Ins()) game->OnUpdateUserData.Remove(this, &RankingManager::UpdateData);
}

void RankingManager::OnFrame() {
  // The flag starts out true, so the timer does not run until a caller clears it through
  // SetBendingUpdateRanking(false), which also loads the rank.
  if (bendingUpdateRanking) return;
  const std::int64_t age = UtcNow().UnixSeconds() - PlayerData::Ins().LastUpdateRankingTime;
  if (age > GameConfig::Ins()->profilesConfig.autoUpdateInterval) SetBendingUpdateRanking(true);
}

Task<bool> RankingManager::LoadRank() {
  const auto row = co_await Leaderboard::LoadMyScore(GameConfig::Ins()->gameEventNameConfig.LeaderBoardName,
                                                     LeaderboardTimespan::AllTime);
  if (!row) co_return false;
  CurrentRank = row->Rank();
  ForgetRankOfAnotherBoard();
  co_return true;
}

// A rank seen on another server's board, as before a save moved onto a server, says nothing of this one's; nor does
// one of a save that did not note whose it was.
void RankingManager::ForgetRankOfAnotherBoard() const {
  PlayerData& player = PlayerData::Ins();
  const std::string userId = UserData::UserId();
  if (player.rankedUserId == userId) return;
  // Making the seen rank equal to the current one means that a change of account is not shown as a
  // climb or a fall.
  UserProperty::SetLastRank(CurrentRank);
  player.rankedUserId = userId;
  UserProperty::Save();
  player.Save();
}

Task<> RankingManager::UpdateData() {
  IsLoading = true;
  if (co_await LoadRank()) Guarded("A loaded rank", [this] { AnnounceLoadedRank(); });
  IsLoading = false;
}

void RankingManager::AnnounceLoadedRank() {
  // On the first rank the seen rank is set to the current one, so the event below reports no
  // movement.
  if (LastRank() <= 0) {
    UserProperty::SetLastRank(CurrentRank);
    UserProperty::Save();
  }
  if (PlayerData& player = PlayerData::Ins(); player.LastUpdateRankingTime == kNever) {
    player.LastUpdateRankingTime = UtcNow().UnixSeconds();
    player.Save();
  }
  OnUpdateRankingData();
  TriggerUpdateRank();
}

Task<> RankingManager::SetBendingUpdateRanking(bool update) {
  const bool wasPending = std::exchange(bendingUpdateRanking, update);
  if (update || wasPending) {
    // The time is taken before the load, so a failed load also waits a whole interval before
    // OnFrame asks again.
    PlayerData::Ins().LastUpdateRankingTime = UtcNow().UnixSeconds();
    if (!co_await LoadRank()) co_return;
    PlayerData::Ins().Save();
  }
  TriggerUpdateRank();
}

int RankingManager::LastRank() const { return UserProperty::LastRank().AsInt(); }

void RankingManager::UpdateLastRank() {
  UserProperty::SetLastRank(CurrentRank);
  UserProperty::Save();
  TriggerUpdateRank();
}

void RankingManager::TriggerUpdateRank() { OnUpdateRank({LastRank(), CurrentRank}); }

void RankingManager::UpdateTopUser(int top, const std::string& userName, int elo, int iconId) {
  if (top < 1 || top > kPodiumPlaces) return;
  auto& podium = top3UserProfileData;
  // `top` counts from 1, so rank 2 is slot 1. With one profile held, rank 2 appends a second;
  // later reports change that same object, and holders of its pointer see the new values.
  UserProfileData& profile =
      std::ssize(podium) < top ? *podium.emplace_back(std::make_shared<UserProfileData>()) : *podium[top - 1];
  profile.UserName = userName;
  profile.Elo = elo;
  profile.IconId = iconId;
  if (std::ssize(podium) >= top) OnUpdateTopUserProfile({podium[top - 1], top});
}

}  // namespace brontel
