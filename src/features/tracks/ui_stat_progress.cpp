/*
 * Shows one milestone of a track and passes claims on its two rewards to the player's progress.
 * SetData has to supply the track and the milestone before UpdateUI, which reads both. A claim
 * ends in UpdateUI, so the nodes take their new state from the group.
 */
#include "features/tracks/ui_stat_progress.h"

#include "economy/progress/user_progress.h"
#include "playerdata/profile/user_data.h"

namespace korvel {

void UIStatProgress::OnFirstFrame() {
  if (reward) reward->onClaimClicked.Add(this, &UIStatProgress::DoClaimReward);
  if (premiumReward) premiumReward->onClaimClicked.Add(this, &UIStatProgress::DoClaimPremiumReward);
}

void UIStatProgress::SetData(std::shared_ptr<StatProgressGroup> track, std::shared_ptr<ProgressDetail> milestone) {
  group = std::move(track);
  detail = std::move(milestone);
  UpdateUI();
}

void UIStatProgress::UpdateUI() {
  if (nameText) nameText->SetTerm(detail->displayName);
  if (requireValueText) requireValueText->SetText(std::to_string(RequireValue()));
  SetUnlockContents(detail->UnlockContents());
  if (reward) ShowReward(*reward, false);
  if (premiumReward) ShowReward(*premiumReward, true);
}

void UIStatProgress::SetUnlockContents(const SharedList<UnlockContentDetail>& contents) {
  if (unlockContents) unlockContents->SetData(contents);
}

void UIStatProgress::PlayShowAnimation() {
  for (const Ref<TweenAnimation>& animation : showAnimations) animation->Restart();
}

// A buffered stat, where the track has one, takes the place of the plain stat. Passive tracks
// measure it against statValue, the other types against requireValue.
bool UIStatProgress::IsPassed() const {
  const auto track = group->Detail();
  const int value = UserData::Stat(track->bufferedStatId == kNoId ? track->statId : track->bufferedStatId).AsInt();
  return value >= (track->type == StatProgressType::Passive ? detail->statValue : detail->requireValue);
}

void UIStatProgress::ShowReward(UIProgressReward& node, bool premium) const {
  const bool unlocked = IsPassed() && (!premium || group->PaidPremium());
  const bool claimable = group->CanClaimReward(*detail, premium);
  node.SetReward(premium ? detail->premiumReward : detail->reward);
  node.SetUnlocked(unlocked);
  node.SetCanClaim(IsPassed() && claimable);
  // Claimed is inferred: the reward is unlocked, yet the group no longer lets it be claimed. A
  // premium reward that is not paid for is therefore neither unlocked nor claimed.
  node.SetClaimed(unlocked && !claimable);
}

void UIStatProgress::Claim(bool premium) {
  UserProgress::Ins().ClaimReward(group->Id(), detail, premium);
  UpdateUI();
}

}  // namespace korvel
