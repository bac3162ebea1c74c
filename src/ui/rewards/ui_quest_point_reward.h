#pragma once

#include "content/rewards/reward_detail.h"
#include "engine/controls/button.h"
#include "engine/draw/label.h"
#include "ui/lists/base_ui_data.h"

namespace korvel {

// One milestone on a quest group's point bar. The panel that owns it decides about claims.
class UIQuestPointReward : public BaseUIData<std::shared_ptr<PointReward>> {
 public:
  const std::shared_ptr<PointReward>& Reward() const { return reward; }
  void SetData(const std::shared_ptr<PointReward>& data) override;
  void SetUnlocked(bool value);
  void SetCanClaim(bool value);

  void OnClick() { OnCheckClaimRewardHandle(); }
  void ClaimReward();

  void OnAttached() override { button->onClick.Add(this, &UIQuestPointReward::OnClick); }

  Ref<Label> pointText;
  Ref<Node> lockNode;
  Ref<Node> canClaimNode;
  Ref<Node> claimedNode;
  Ref<Node> notifyObj;
  // Its first two children, a picture and a text, are dimmed while there is nothing to claim.
  Ref<Button> button;
  Handler<UIQuestPointReward&> onClaimed;
  Handler<> OnCheckClaimRewardHandle;
  Handler<> OnClaimRewardHandle;

 private:
  bool IsWaiting() const { return unlocked && canClaimed; }
  void ShowState();

  std::shared_ptr<PointReward> reward;
  bool unlocked = false;
  bool canClaimed = false;

  FIELDS(UIQuestPointReward, (BaseUIData), pointText, lockNode, canClaimNode, claimedNode, notifyObj, button)
};

}  // namespace korvel
