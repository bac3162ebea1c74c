/*
 * Shows one row per level and a last row for the final reward. Rows are recycled, so the same
 * holder may be given a level now and the final reward later; each of its two setters therefore
 * clears away what the other has left, then fits the row's height to its widget.
 */
#include "features/battle_pass/ui_battle_pass_list.h"

#include "content/catalogues/arena_asset.h"
#include "economy/progress/user_arena.h"

namespace korvel {

void UIBattlePassList::OnFirstFrame() {
  RecyclingList::OnFirstFrame();
  UserArena::Ins().Subscribe(this);
  FocusCurrent(0);
}

void UIBattlePassList::OnEnabled() {
  // Before the list has started, `OnFirstFrame` does the focusing.
  if (IsStarted()) FocusCurrent(0);
}

// A claim must not scroll the list away from under the finger.
void UIBattlePassList::OnNotify(IObservable&, const Scopes&) {
  // The extra row is the final reward: 30 levels make 31 rows, and index 30 is the reward.
  const int count = static_cast<int>(ArenaAsset::Ins()->levels.size()) + 1;
  count == ItemCount() ? RefreshRows() : ResetItems(count);
}

void UIBattlePassList::FocusCurrent(float duration) {
  // Rows count from 0, so level 1 is row 0.
  SmoothScrollTo(UserArena::Ins().Level() - 1, duration, {.viewportPoint = 0.5f});
}

void UIBattlePassList::OnRowCreated(Node& row) { row.GetOrAdd<BattlePassViewHolder>().CollectViews(*this); }

void UIBattlePassList::FillRow(Node& row, int index) {
  const ArenaAsset& pass = *ArenaAsset::Ins();
  BattlePassViewHolder& holder = *row.Get<BattlePassViewHolder>();
  index < std::ssize(pass.levels) ? holder.SetData(pass.levels[index]) : holder.SetFinalReward(pass.finalLevel->reward);
}

void BattlePassViewHolder::CollectViews(UIBattlePassList& list) {
  battlePassList = list;
  levelWidget = list.battlePassLevel.Instantiate<UIBattlePassLevel>(&GetNode());
}

void BattlePassViewHolder::SetData(const std::shared_ptr<BattlePassLevel>& level) {
  levelWidget->GetNode().SetActive(true);
  levelWidget->SetData(level);
  if (finalReward) std::exchange(finalReward, nullptr)->GetNode().Destroy();
  FitTo(*levelWidget);
  // `insert` reports true only for a level not yet in the shared set, so scrolling back to a row
  // does not replay its animation.
  if (animateds->insert(level->level).second) levelWidget->PlayShowAnimation();
}

void BattlePassViewHolder::SetFinalReward(const std::shared_ptr<RewardDetail>& reward) {
  levelWidget->GetNode().SetActive(false);
  // The row already holds the final reward and keeps it as it is.
  if (FinalReward()) return;
  finalReward = battlePassList->finalReward.Instantiate<UIBattlePassFinalReward>(&GetNode());
  finalReward->GetNode().SetActive(true);
  finalReward->GetNode().SetAnchoredPosition({});
  finalReward->SetReward(reward);
  FitTo(*finalReward);
}

void BattlePassViewHolder::FitTo(const Component& widget) const {
  GetNode().SetSize({GetNode().Size().x, widget.GetNode().Size().y});
}

}  // namespace korvel
