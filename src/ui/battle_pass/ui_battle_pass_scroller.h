#pragma once

#include <set>

#include "content/catalogues/arena_asset.h"
#include "core/observer.h"
#include "core/prelude.h"
#include "engine/controls/recycling_list.h"

namespace korvel {

// The levels of the battle pass and then its final reward, centred on the player's level whenever the pass changes.
class UIBattlePassScroller : public RecyclingList, public IObserver {
 public:
  void OnFirstFrame() override;
  void OnNotify(IObservable& data, const Scopes& scopes) override;

  // A UIBattlePassCell and a UIBattlePassFinalCell.
  Template cellTemplate;
  Template finalCell;

 protected:
  Template TemplateFor(int index) const override { return index < std::ssize(levels) ? cellTemplate : finalCell; }
  void FillRow(Node& row, int index) override;

 private:
  SharedList<BattlePassLevel> levels;
  // The levels whose cells have played their show animation.
  std::set<int> animateds;

  FIELDS(UIBattlePassScroller, (RecyclingList), cellTemplate, finalCell)
};

}  // namespace korvel
