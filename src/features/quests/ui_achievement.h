#pragma once

#include "content/typed_ids.h"
#include "economy/quests/achievement.h"
#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "ui/progress/ui_progress_bar.h"
#include "ui/rewards/ui_reward_detail.h"

namespace korvel {

// One achievement. What its claim button does is bound in the template.
class UIAchievement : public Component, public IObserver {
 public:
  void SetData(std::shared_ptr<Achievement> data);
  void Claim();

  void OnNotify(IObservable& data, const Scopes& scopes) override;
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Label> titleText;
  Ref<Label> descriptionText;
  // Optional.
  Ref<Label> claimedText;
  Ref<Image> icon;
  Ref<UIProgress> progress;
  Ref<UIRewardDetail> rewardContainer;
  Ref<Button> claimButton;

 private:
  std::shared_ptr<Achievement> achievement;

  FIELDS(UIAchievement, (Component), titleText, descriptionText, claimedText, icon, progress, rewardContainer,
         claimButton)
};

// A row for each achievement of a group, made once from the first of its children.
class UIAchievementGroup : public Component {
 public:
  const std::vector<Ref<UIAchievement>>& UIAchievements() const { return rows; }

  void OnAttached() override;

  AchievementGroupId groupId;

 private:
  std::vector<Ref<UIAchievement>> rows;

  FIELDS(UIAchievementGroup, (Component), groupId)
};

}  // namespace korvel
