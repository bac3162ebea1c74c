#pragma once

#include "content/rewards/consumed_rewards.h"
#include "content/typed_ids.h"
#include "core/observer.h"
#include "economy/progress/stat_progress_group.h"
#include "engine/controls/progressor.h"
#include "engine/draw/label.h"
#include "engine/tween/tween.h"

namespace korvel {

// A bar that fills once for each step of a looping track. It never shows the rewards: it claims them itself.
class UIHiddenRewardProgressor : public Component, public IObserver {
 public:
  // Of the stat that it is bound to; null without a track.
  const std::shared_ptr<StatProgressGroup>& ProgressGroup() const { return progressGroup; }
  const std::shared_ptr<StatProgressGroupDetail>& ProgressGroupDetail() const { return progressGroupDetail; }

  void SetStat(int statId);
  virtual void UpdateProgress();
  // All the free milestones that wait; nothing if none does.
  virtual std::optional<ConsumedRewards> ClaimRewards();
  virtual void SetRange(Progressor& bar, Range range, int value);
  virtual void SetProgressText(Range range, int value);

  void OnNotify(IObservable&, const Scopes&) override { UpdateProgress(); }
  void OnEnabled() override;
  void OnDisabled() override;

  UserStatId stat;
  // Optional.
  Ref<Label> progressText;
  Ref<Progressor> progressor;
  bool autoClaim = false;
  float progressDuration = 0.5f;
  // Counts from the start of the step, and not from 0.
  bool useRatioDisplay = false;
  Event<const ConsumedRewards&> onClaimReward;

 private:
  void MoveBar(int change);

  int lastValue = 0;
  std::shared_ptr<StatProgressGroup> progressGroup;
  std::shared_ptr<StatProgressGroupDetail> progressGroupDetail;
  Tween counting;

  FIELDS(UIHiddenRewardProgressor, (Component), stat, progressText, progressor, autoClaim, progressDuration,
         useRatioDisplay)
};

}  // namespace korvel
