/*
 * Lays a quest group's point rewards out along a bar and keeps their locks and claim marks in step
 * with the points. SetQuestGroup comes before SetValue, since it sets the range, builds the
 * widgets and stores the group that claims go through. A click on a widget runs through
 * OnRewardClicked, which asks the group, to DoClaimReward, which grants and records.
 */
#include "features/quests/ui_quest_point_progress.h"

#include <algorithm>

#include "engine/draw/label.h"
#include "features/rewards/point_bar.h"
#include "playerdata/rewards/reward_consumer.h"

namespace korvel {

void UIQuestPointProgress::SetQuestGroup(const std::shared_ptr<QuestGroup>& group) {
  const SharedList<PointReward> rewards = group->Detail()->pointRewards;
  // HighestPoint needs a list with something in it, so a group without point rewards returns
  // before anything is bound.
  if (rewards.empty()) return;
  questGroup = group;
  maxRequired = HighestPoint(rewards);
  progressor->SetMin(0);
  progressor->SetMax(static_cast<float>(maxRequired));
  listContainer.SetList(rewardContainer, rewards, [this](UIQuestPointReward& widget) {
    PlaceAtPoint(widget.GetNode(), widget.Reward()->point, maxRequired);
    widget.onClaimed = {this, &UIQuestPointProgress::OnRewardClicked};
  });
}

void UIQuestPointProgress::SetValue(int point) {
  // The text stops at the top: 130 points of 100 read "100/100", though the bar is handed 130.
  if (progressText) progressText->SetText(fmt::format("{}/{}", std::min(point, maxRequired), maxRequired));
  progressor->SetValue(static_cast<float>(point));
  for (const Ref<UIQuestPointReward>& widget : listContainer.UIList()) {
    if (!widget || !widget->Reward()) continue;
    widget->SetUnlocked(point >= widget->Reward()->point);
    widget->SetCanClaim(questGroup->CanClaim(widget->Reward()->point));
  }
}

void UIQuestPointProgress::OnRewardClicked(UIQuestPointReward& widget) {
  if (questGroup->CanClaim(widget.Reward()->point)) DoClaimReward(widget, 1);
}

void UIQuestPointProgress::DoClaimReward(UIQuestPointReward& widget, int multiply) {
  const auto milestone = widget.Reward();
  RewardConsumer::ConsumeReward(*milestone->reward, multiply);
  questGroup->DoClaim(milestone->point);
  widget.SetCanClaim(false);
}

}  // namespace korvel
