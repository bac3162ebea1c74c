#pragma once

#include <set>

#include "engine/controls/recycling_list.h"
#include "ui/battle_pass/ui_battle_pass_cells.h"

namespace korvel {

// One level of UIBattlePassList. It looks and claims like a cell of the scroller.
class UIBattlePassLevel : public UIBattlePassCell {
  FIELDS(UIBattlePassLevel, (UIBattlePassCell))
};

// The levels of the battle pass and then its final reward. Its `itemTemplate` is an empty row.
class UIBattlePassList : public RecyclingList, public IObserver {
 public:
  // Brings the level whose experience is being collected to the middle.
  void FocusCurrent(float duration);

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnNotify(IObservable& data, const Scopes& scopes) override;

  // A UIBattlePassLevel and a UIBattlePassFinalReward.
  Template battlePassLevel;
  Template finalReward;

 protected:
  void OnRowCreated(Node& row) override;
  void FillRow(Node& row, int index) override;

  FIELDS(UIBattlePassList, (RecyclingList), battlePassLevel, finalReward)
};

// A row of UIBattlePassList: it holds a level or the final reward, and takes the height of what it holds.
class BattlePassViewHolder : public Component {
 public:
  // Null in the row of a level.
  Ref<UIBattlePassFinalReward> FinalReward() const { return finalReward; }

  void CollectViews(UIBattlePassList& list);
  void SetData(const std::shared_ptr<BattlePassLevel>& level);
  void SetFinalReward(const std::shared_ptr<RewardDetail>& reward);

 private:
  void FitTo(const Component& widget) const;

  // The levels that have played their show animation in this run.
  static inline WorldLocal<std::set<int>> animateds;

  Ref<UIBattlePassList> battlePassList;
  Ref<UIBattlePassLevel> levelWidget;
  Ref<UIBattlePassFinalReward> finalReward;

  FIELDS(BattlePassViewHolder, (Component))
};

}  // namespace korvel
