#pragma once

#include "content/catalogues/arena_asset.h"
#include "economy/common/cloud_record.h"

namespace korvel {

// The season pass. Passing a level makes its rewards claimable. It notifies without a scope.
class UserArena : public CloudRecord {
 public:
  static UserArena& Ins() { return LocalData::Get<UserArena>(); }

  // 0, and level -1, until the first season starts.
  int Season() const { return season; }
  // Until the season ends.
  double LastSeconds() const { return TotalSeconds(nextSeasonTime - LocalNow()); }
  // Each final reward counts one past the highest.
  int Level() const { return level; }
  bool IsMaxLevel() const;
  int EXP() const { return exp; }
  // The experience that the current level takes: from the highest on that of the final reward, and 0 without a season.
  int Require() const;
  std::string RequireDescription() const;
  bool PaidPremium() const { return paidPremium; }

  // In the layer that was active when the season started.
  std::shared_ptr<RewardDetail> GetReward(const std::shared_ptr<BattlePassLevel>& entry, bool premium) const;
  bool HaveRewardCanClaim() const { return !claims.empty() || !premiumClaims.empty(); }
  bool CanClaimReward(int claimLevel, bool premium) const;
  void ClaimReward(int claimLevel, bool premium);
  bool CanClaimFinalReward() const;
  void ClaimFinalReward();
  // The league in which the last season ended, or -1.
  int LeagueReward() const { return leagueReward; }
  bool CanClaimLeagueReward() const { return leagueReward != kNoId; }
  void ClaimLeagueReward();

  // Starts a new season if the last has ended.
  Task<> UpdateSeason();
  void UpdateNewSeason();

  void OnInit() override;
  void OnLoad() override;
  void OnRemoteDataSync(UserDocument& document) override;
  void OnRemoteDataCreated(UserDocument& document) override;

  Event<> onNewSeason;
  Event<> onUpdated;
  Event<> onLeagueRewardClaimed;

 private:
  Task<> UpdateServerSeason();
  void OnRequireUpdated();
  void OnPremiumUpdated();
  void AnnounceUpdate();
  UserDocument* DocumentWithPass() const;
  void QueueWholeRecord() const;
  void OnUpdated() const;
  void OnLeagueRewardClaimed() const;

  int season = 0;
  DateTime nextSeasonTime;
  int leagueReward = kNoId;
  int layerId = kNoId;
  bool paidPremium = false;
  int level = -1;
  int exp = 0;
  std::vector<int> claims;
  std::vector<int> premiumClaims;
  // The experience stat as last seen. Saved, so that gains made while this record was not loaded still count.
  int lastValue = 0;

  FIELDS(UserArena, (CloudRecord), season, nextSeasonTime, leagueReward, layerId, paidPremium, level, exp, claims,
         premiumClaims, lastValue)
};

}  // namespace korvel
