#pragma once

#include "content/catalogues/quest_asset.h"
#include "playerdata/records/group_object.h"
#include "playerdata/time/synchronizable_time.h"

namespace korvel {

class Quest;

// One active group of quests, with its points. A change notifies UserQuest's scope of its id.
class QuestGroup : public GroupObject<QuestGroupDetail> {
 public:
  // With the points before and after.
  using PointUpdateEvent = Handler<int, int>;

  QuestGroup() = default;
  explicit QuestGroup(const QuestGroupDetail& detail) : GroupObject(detail), refreshTime(detail.id) {}

  std::string ToString() const { return Detail()->name; }
  bool Completed() const { return completed; }
  bool Removed() const { return removed; }
  bool RemoveOnCompleted() const { return Detail()->removeOnCompleted; }
  bool IsRefreshOnTime() const { return Detail()->refreshConfig.type == QuestRefeshType::OnTime; }
  bool IsRefreshOnCompleted() const { return Detail()->refreshConfig.type == QuestRefeshType::OnCompleted; }
  // Until it is due to be drawn anew.
  double LastSeconds() const { return refreshTime.DiffSeconds(); }
  std::shared_ptr<RewardDetail> GetReward(const Quest& quest) const;

  int Point() const { return point; }
  void AddPoint(int value);
  // A point reward is known by its points. CanClaim says only that it has not been claimed, and whoever calls
  // DoClaim grants it.
  std::vector<int> ClaimedKeys() const { return pointClaimeds; }
  bool CanClaim(int rewardPoint) const;
  void DoClaim(int rewardPoint);

  // For a new draw: what has been removed stays removed.
  void Reset();
  void Notify() const;

  PointUpdateEvent onPointUpdated;

 protected:
  std::shared_ptr<QuestGroupDetail> GetDetail() const override;

 private:
  friend class UserQuest;

  int layerId = kNoId;
  SynchronizableTime refreshTime;
  int point = 0;
  bool completed = false;
  bool removed = false;
  std::vector<int> pointClaimeds;
  std::vector<int> removedQuests;

  FIELDS(QuestGroup, (GroupObject), layerId, refreshTime, point, completed, removed, pointClaimeds, removedQuests)
};

}  // namespace korvel
