/*
 * Switches the optional parts of a reward node. The three setters do not affect each other, so the
 * caller must keep the states consistent; a click raises the event and changes none of them.
 */
#include "ui/rewards/ui_base_reward_node.h"

namespace korvel {

void UIBaseRewardNode::SetUnlocked(bool unlocked) {
  if (lockedNode) lockedNode->SetActive(!unlocked);
}

void UIBaseRewardNode::SetCanClaim(bool canClaim) {
  if (claimNode) claimNode->SetActive(canClaim);
  if (claimButton) claimButton->SetInteractable(canClaim);
}

void UIBaseRewardNode::SetClaimed(bool claimed) {
  if (claimedNode) claimedNode->SetActive(claimed);
}

void UIBaseRewardNode::OnFirstFrame() {
  if (claimButton) claimButton->onClick.Add(this, &UIBaseRewardNode::OnClaimClicked);
}

}  // namespace korvel
