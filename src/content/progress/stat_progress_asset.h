#pragma once

#include "content/progress/progress_detail.h"
#include "content/properties/property_kinds.h"
#include "core/singleton_asset.h"

namespace korvel {

enum class StatProgressLoopType { Restart, Incremental };
ENUM_NAMES(StatProgressLoopType, Restart, Incremental)

// A track: a ladder of milestones on one stat. On an active track that stat is the progress. On a passive one it is
// a level, which follows the stat `progressId`.
class StatProgressGroupDetail : public BaseData {
 public:
  StatProgressGroupDetail() = default;
  explicit StatProgressGroupDetail(const StatDefinition& stat);

  virtual std::shared_ptr<ProgressDetail> Find(int milestoneId) const { return FirstWithId(progresses, milestoneId); }
  virtual std::shared_ptr<ProgressDetail> FindByStatValue(int level) const;
  // The last milestone that this much progress has reached.
  virtual std::shared_ptr<ProgressDetail> FindByRequireValue(int value) const;
  std::shared_ptr<ProgressDetail> After(const ProgressDetail& milestone) const;

  void SetType(StatProgressType value) { type = value; }
  // The track of the progress stat, if this one is linked.
  std::shared_ptr<StatProgressGroupDetail> LinkedGroup() const;

  // The progress that a level's bar spans. Both ends may be the same, and are 0 for a level without a milestone.
  Range GetRange(int level) const;
  // The step of a looping track that holds the value.
  Range GetLoopRange(int value) const;
  // The linked track's milestones that lie within a level; empty for an active or unlinked track.
  SharedList<ProgressDetail> FindLinkedProgresses(int level) const;

  StatProgressType type = StatProgressType::Passive;
  int stepValue = 1;
  int statId = kNoId;
  int bufferedStatId = kNoId;  // What the views show in place of `statId`.
  int progressId = kNoId;
  int bufferedProgressId = kNoId;
  bool accumulatable = false;  // Otherwise each level uses its progress up.
  bool loopProgress = false;
  StatProgressLoopType loopProgressType = StatProgressLoopType::Restart;
  bool premiumReward = true;
  int premiumStatId = kNoId;  // At 1 it opens the premium rewards.
  bool linkedProgress = false;
  int linkedStatId = kNoId;
  SharedList<ProgressDetail> progresses;

  FIELDS(StatProgressGroupDetail, (BaseData), type, stepValue, statId, bufferedStatId, progressId, bufferedProgressId,
         accumulatable, loopProgress, loopProgressType, premiumReward, premiumStatId, linkedProgress, linkedStatId,
         progresses)
};

class StatProgressAsset : public SingletonAsset<StatProgressAsset> {
 public:
  std::vector<int> StatIds() const;
  std::shared_ptr<StatProgressGroupDetail> FindGroup(int trackId) const { return FirstWithId(groups, trackId); }
  std::shared_ptr<StatProgressGroupDetail> FindGroupByStat(int statId) const;
  std::shared_ptr<StatProgressGroupDetail> FindGroupByProgress(int statId) const;

  // These three throw std::invalid_argument for a stat without a track.
  Range GetRange(int statId, int level) const { return TrackOf(statId).GetRange(level); }
  std::shared_ptr<ProgressDetail> Find(int statId, int level) const { return TrackOf(statId).FindByStatValue(level); }
  std::shared_ptr<ProgressDetail> FindByRequire(int statId, int value) const {
    return TrackOf(statId).FindByRequireValue(value);
  }

  // Gives the stat's track if it has one already.
  std::shared_ptr<StatProgressGroupDetail> CreateGroup(const std::shared_ptr<StatDefinition>& stat);
  void DeleteGroup(const StatDefinition& stat);
  void UpdateProgressType(const StatDefinition& stat) const;

  SharedList<StatProgressGroupDetail> groups;
  Event<> onGroupChanged;

 private:
  const StatProgressGroupDetail& TrackOf(int statId) const;

  FIELDS(StatProgressAsset, (), groups)
};

}  // namespace korvel
