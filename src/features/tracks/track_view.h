#pragma once

#include "content/typed_ids.h"
#include "engine/controls/button.h"
#include "engine/controls/recycling_list.h"
#include "engine/draw/image.h"
#include "features/tracks/ui_stat_progress.h"

namespace korvel {

// A whole track as a scrolling strip of milestones. A bar that stands still behind them is filled up to the player's
// value, and a button leads back there when that is out of view.
class TrackView : public RecyclingList {
 public:
  // Binds it to the track of its stat, or to the one which that is linked to, once.
  void UpdateProgresses();
  // Brings the last milestone reached to the middle.
  virtual void FocusCurrent(float duration) = 0;
  void UpdateFillBar();
  // From the node's pivot to where a value that far past it falls.
  Vec2 UpdateLocalPosition(const UIStatProgress& node, const UIStatProgress* next, int past) const;
  // How far along the bar a point of its own space lies.
  float GetFillPos(Vec2 local) const;

  void OnAttached() override;
  void OnFirstFrame() override;
  void OnEnabled() override;

  UserStatId stat;
  // Horizontal or vertical, with its pivot in the middle.
  Ref<Image> fillBar;
  Ref<Button> focusButton;
  // These two are optional.
  Ref<Label> currentValueText;
  Ref<Node> cursor;

 protected:
  // The milestone that a row shows.
  virtual UIStatProgress& NodeOf(const Node& row) const = 0;

  int CurrentIndex() const;
  // Fills the bar wholly, partly or not at all, by where the player's value lies to the milestones in view.
  void OnScrollPositionChanged() override;

  std::shared_ptr<StatProgressGroup> group;
  SharedList<ProgressDetail> progresses;

 private:
  // Ascending.
  std::vector<Ref<UIStatProgress>> VisibleNodes() const;
  Axis FillAxis() const;

  std::shared_ptr<StatProgressGroupDetail> groupDetail;
  int currentValue = 0;

  FIELDS(TrackView, (RecyclingList), stat, fillBar, focusButton, currentValueText, cursor)
};

}  // namespace korvel
