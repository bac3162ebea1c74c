#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singleton_component.h"
#include "game/model/profiles/firestore.h"

namespace brontel {

// Knows the user's place on the leaderboard, and tells the lobby when it differs from the one last seen.
class RankingManager : public SingletonComponent<RankingManager> {
 public:
  struct UpdateRankEventArgs {
    int lastRank = 0;
    int currentRank = 0;
  };
  struct UpdateTopUserProfileEventArgs {
    UserProfilePtr Profile;
    int Rank = 0;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  Task<> UpdateData();
  // Reloads the rank if a refresh becomes or was pending. While one is pending the timer rests.
  Task<> SetBendingUpdateRanking(bool update);
  bool GetBendingUpdateRanking() const { return bendingUpdateRanking; }

  // The rank that the user has seen; 0 or less before the first.
  int LastRank() const;
  void UpdateLastRank();
  void TriggerUpdateRank();

  // For the ranks 1 to 3, which the ranking's rows first report in that order.
  void UpdateTopUser(int top, const std::string& userName, int elo, int iconId);
  const std::vector<UserProfilePtr>& GetTop3UserProfileData() const { return top3UserProfileData; }

  int CurrentRank = 0;
  bool IsLoading = false;
  // The ranks that the ranking's rows showed last.
  int MinRank = 100;
  int MaxRank = -1;

  Event<UpdateRankEventArgs> OnUpdateRank;
  Event<> OnUpdateRankingData;
  Event<UpdateTopUserProfileEventArgs> OnUpdateTopUserProfile;

 private:
  // False if the leaderboard has no row for the user, or no answer.
  Task<bool> LoadRank();
  void ForgetRankOfAnotherBoard() const;
  void AnnounceLoadedRank();

  bool bendingUpdateRanking = true;
  std::vector<UserProfilePtr> top3UserProfileData;

  FIELDS(RankingManager, (SingletonComponent))
};

}  // namespace brontel
