#pragma once

#include "ui/rewards/ui_reward_detail.h"

namespace korvel {

// A milestone's reward on a track: locked, claimable or claimed. All its parts but `reward` are optional.
class UIBaseRewardNode : public Component {
 public:
  void SetUnlocked(bool unlocked);
  void SetCanClaim(bool canClaim);
  void SetClaimed(bool claimed);
  void SetReward(const std::shared_ptr<RewardDetail>& bundle) { reward->SetData(bundle); }

  void OnFirstFrame() override;
  virtual void OnClaimClicked() { onClaimClicked(); }

  Ref<UIRewardDetail> reward;
  Ref<Node> claimNode;
  Ref<Node> lockedNode;
  Ref<Node> claimedNode;
  Ref<Button> claimButton;
  Event<> onClaimClicked;

  FIELDS(UIBaseRewardNode, (Component), reward, claimNode, lockedNode, claimedNode, claimButton)
};

// The reward node of a stat's progress track.
class UIProgressReward : public UIBaseRewardNode {
  FIELDS(UIProgressReward, (UIBaseRewardNode))
};

// The reward node of a level of the battle pass.
class UIBattlePassReward : public UIBaseRewardNode {
  FIELDS(UIBattlePassReward, (UIBaseRewardNode))
};

}  // namespace korvel
