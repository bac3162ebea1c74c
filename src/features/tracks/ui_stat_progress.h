/*
 * Declares the view of a single milestone, which shares ownership of the track and the milestone
 * it is given.
 */
#pragma once

#include "economy/progress/stat_progress_group.h"
#include "engine/controls/tween_animation.h"
#include "engine/draw/label.h"
#include "ui/progress/ui_unlock_contents.h"
#include "ui/rewards/ui_base_reward_node.h"

namespace korvel {

// One milestone of a track, with its free and its premium reward. Each part is optional.
class UIStatProgress : public Component {
 public:
  const std::shared_ptr<ProgressDetail>& Detail() const { return detail; }
  // Needs a milestone, so SetData has to come first.
  int RequireValue() const { return detail->requireValue; }

  void SetData(std::shared_ptr<StatProgressGroup> track, std::shared_ptr<ProgressDetail> milestone);
  virtual void UpdateUI();
  virtual void SetUnlockContents(const SharedList<UnlockContentDetail>& contents);
  virtual void PlayShowAnimation();
  void DoClaimReward() { Claim(false); }
  void DoClaimPremiumReward() { Claim(true); }

  void OnFirstFrame() override;

  Ref<Label> nameText;
  Ref<Label> requireValueText;
  Ref<UIUnlockContents> unlockContents;
  Ref<UIProgressReward> reward;
  Ref<UIProgressReward> premiumReward;
  std::vector<Ref<TweenAnimation>> showAnimations;

 private:
  // Looks at the player's value alone; whether the reward was paid for or claimed is left to
  // ShowReward.
  bool IsPassed() const;
  void ShowReward(UIProgressReward& node, bool premium) const;
  void Claim(bool premium);

  // Both are null until SetData, which replaces them together and redraws, so one widget can be
  // given another milestone later.
  std::shared_ptr<StatProgressGroup> group;
  std::shared_ptr<ProgressDetail> detail;

  FIELDS(UIStatProgress, (Component), nameText, requireValueText, unlockContents, reward, premiumReward, showAnimations)
};

}  // namespace korvel
