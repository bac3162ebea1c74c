/*
 * Turns the arena's levels into list rows: OnNotify stores the levels and resets the list, and
 * FillRow binds a row to its level by index.
 */
#include "ui/battle_pass/ui_battle_pass_scroller.h"

#include "economy/progress/user_arena.h"
#include "ui/battle_pass/ui_battle_pass_cells.h"

namespace korvel {

void UIBattlePassScroller::OnFirstFrame() {
  RecyclingList::OnFirstFrame();
  UserArena::Ins().Subscribe(this);
}

void UIBattlePassScroller::OnNotify(IObservable&, const Scopes&) {
  levels = ArenaAsset::Ins()->levels;
  ResetItems(static_cast<int>(levels.size()) + (ArenaAsset::Ins()->finalLevel ? 1 : 0));
  JumpTo(UserArena::Ins().Level() - 1, {.viewportPoint = 0.5f});
}

void UIBattlePassScroller::FillRow(Node& row, int index) {
  // With 30 levels, index 30 is the final row.
  const auto level = index < std::ssize(levels) ? levels[index] : ArenaAsset::Ins()->finalLevel;
  IBattlePassCell& cell = *row.Get<IBattlePassCell>();
  cell.SetData(level);
  // Rows are reused, so the insert lets each level animate once.
  if (animateds.insert(level->level).second) cell.PlayShowAnimation();
}

}  // namespace korvel
