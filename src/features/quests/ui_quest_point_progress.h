/*
 * Declares the component that ties one quest group's points to a bar and a list of reward widgets.
 */
#pragma once

#include "economy/quests/quest_group.h"
#include "engine/controls/progressor.h"
#include "ui/lists/ui_list_container.h"
#include "ui/rewards/ui_quest_point_reward.h"

namespace korvel {

// The bar of a quest group's points, with a reward to claim at each milestone.
class UIQuestPointProgress : public Component {
 public:
  void SetQuestGroup(const std::shared_ptr<QuestGroup>& group);
  void SetValue(int point);
  int MaxRequired() const { return maxRequired; }
  virtual void OnRewardClicked(UIQuestPointReward& widget);
  // Grants without asking CanClaim; OnRewardClicked asks before it calls this, and any other
  // caller has to do the same.
  void DoClaimReward(UIQuestPointReward& widget, int multiply);

  Ref<Label> progressText;
  Ref<Progressor> progressor;
  Ref<Node> rewardContainer;

 private:
  UIListContainer<std::shared_ptr<PointReward>, UIQuestPointReward> listContainer;
  std::shared_ptr<QuestGroup> questGroup;
  // Stays 0 until a group with point rewards is bound.
  int maxRequired = 0;

  FIELDS(UIQuestPointProgress, (Component), progressText, progressor, rewardContainer, listContainer)
};

}  // namespace korvel
