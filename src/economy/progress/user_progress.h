#pragma once

#include "economy/common/cloud_record.h"
#include "economy/progress/stat_progress_group.h"

namespace korvel {

// The player's state of every track. It notifies the scope of a track's id. An unknown track or a null milestone
// changes nothing.
class UserProgress : public CloudRecord {
 public:
  static UserProgress& Ins() { return LocalData::Get<UserProgress>(); }

  std::shared_ptr<StatProgressGroup> FindGroup(int trackId) const;

  // On both sides, as far as premium is unlocked.
  void UnlockProgress(int trackId, const std::shared_ptr<ProgressDetail>& milestone);
  void UnlockProgresses(int trackId, const SharedList<ProgressDetail>& milestones, bool premium);
  // True the first time.
  bool UnlockPremium(int trackId);

  void ClaimReward(int trackId, const std::shared_ptr<ProgressDetail>& milestone, bool premium);
  // Nothing if it could not be claimed.
  std::optional<ConsumedRewards> ClaimAndReturnConsumedRewards(int trackId,
                                                               const std::shared_ptr<ProgressDetail>& milestone,
                                                               bool premium);
  std::shared_ptr<StatProgressGroup> ResetGroup(int trackId);

  void OnLoad() override;
  void OnRemoteDataSync(UserDocument& document) override;
  void OnRemoteDataCreated(UserDocument& document) override;

  Event<StatProgressGroup&> onPremiumUnlocked;
  Event<StatProgressGroup&, bool> onClaimed;  // True on the premium side.
  Event<StatProgressGroup&> onUnlocked;
  Event<StatProgressGroup&> onReset;

 private:
  void Announce(StatProgressGroup& track, const Event<StatProgressGroup&>& event);

  static std::shared_ptr<remotedata::RemoteProgressGroup> Mirror(UserDocument& document,
                                                                 const StatProgressGroup& track);
  UserDocument* DocumentWith(const StatProgressGroup& track) const;
  void UpdateRemoteNormal(const StatProgressGroup& track) const;
  void UpdateRemotePremiums(const StatProgressGroup& track) const;
  void OnPremiumUnlocked(const StatProgressGroup& track) const;
  void OnClaimed(const StatProgressGroup& track, bool premium) const;
  void OnUnlocked(const StatProgressGroup& track) const;
  void OnReset(const StatProgressGroup& track) const;

  OrderedMap<int, std::shared_ptr<StatProgressGroup>> groups;

  FIELDS(UserProgress, (CloudRecord), groups)
};

}  // namespace korvel
