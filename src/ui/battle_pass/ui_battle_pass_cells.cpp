/*
 * Draws battle pass rows from UserArena and sends claims back to it. SetData must come before a
 * claim, since UIBattlePassCell reads the level stored there. FinalRewardWatcher listens to two
 * sources and looks the state up afresh on each notice.
 */
#include "ui/battle_pass/ui_battle_pass_cells.h"

#include "economy/common/scopes.h"
#include "economy/progress/user_arena.h"
#include "playerdata/profile/user_data.h"

namespace korvel {

void IBattlePassCell::PlayShowAnimation() {
  for (const Ref<TweenAnimation>& animation : showAnimations) animation->Restart();
}

void UIBattlePassCell::OnFirstFrame() {
  reward->onClaimClicked.Add(this, &UIBattlePassCell::OnClaimedReward);
  premiumReward->onClaimClicked.Add(this, &UIBattlePassCell::OnClaimedPremiumReward);
}

void UIBattlePassCell::SetData(std::shared_ptr<BattlePassLevel> level) {
  battlePassLevel = std::move(level);
  UpdateUI();
}

void UIBattlePassCell::Claim(bool premium) {
  UserArena::Ins().ClaimReward(battlePassLevel->level, premium);
  UpdateUI();
}

void UIBattlePassCell::UpdateUI() const {
  const UserArena& arena = UserArena::Ins();
  const int level = battlePassLevel->level;
  // A level is passed once the player stands above it: at arena level 5, level 4 is passed and is
  // also the latest one.
  const bool passed = level < arena.Level();
  levelText->SetText(std::to_string(level));
  unlockNode->SetActive(passed);
  lastestUnlockNode->SetActive(arena.Level() == level + 1);
  ShowReward(*reward, false, passed);
  ShowReward(*premiumReward, true, passed && arena.PaidPremium());
}

void UIBattlePassCell::ShowReward(UIBattlePassReward& node, bool premium, bool unlocked) const {
  const bool claimable = UserArena::Ins().CanClaimReward(battlePassLevel->level, premium);
  node.SetReward(UserArena::Ins().GetReward(battlePassLevel, premium));
  node.SetUnlocked(unlocked);
  node.SetCanClaim(unlocked && claimable);
  // Claimed is inferred: unlocked and no longer claimable. A premium reward that isn't paid for
  // counts as locked, so it doesn't show as claimed.
  node.SetClaimed(unlocked && !claimable);
}

// The pass counts a gain of its stat only after that stat's observers have been told, so the pass is watched too.
void FinalRewardWatcher::StartWatching() {
  UserData::Ins().Subscribe(this, {"Battle Pass", IdScope(ArenaAsset::Ins()->requireStatId)});
  UserArena::Ins().Subscribe(this);
}

void FinalRewardWatcher::StopWatching() {
  UserData::Ins().Unsubscribe(this);
  UserArena::Ins().Unsubscribe(this);
}

void FinalRewardWatcher::OnNotify(IObservable&, const Scopes&) {
  // The flag is set even without a node, so CanClaimed works for a watcher that shows nothing.
  canClaimed = UserArena::Ins().CanClaimFinalReward();
  if (highlightNode) highlightNode->SetActive(canClaimed);
}

void UIBattlePassFinalCell::SetData(std::shared_ptr<BattlePassLevel> level) {
  battlePassLevel = std::move(level);
  reward->SetReward(battlePassLevel->reward);
}

void UIBattlePassFinalReward::OnClaimClicked() {
  UIBaseRewardNode::OnClaimClicked();
  UserArena::Ins().ClaimFinalReward();
}

}  // namespace korvel
