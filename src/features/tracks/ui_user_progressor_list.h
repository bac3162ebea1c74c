#pragma once

#include <map>
#include <set>

#include "features/tracks/track_view.h"

namespace korvel {

// A track whose rows are all alike: each holds, in its child "Container", the node that its milestone asks for.
class UIUserProgressorList : public TrackView {
 public:
  // It lets a running scroll finish.
  void FocusCurrent(float duration) override;

  // The UIStatProgress of a milestone without a template of its own.
  Template statProgress;
  // The point of the milestone that comes to the middle.
  float focusInset = 0.5f;

 protected:
  void FillRow(Node& row, int index) override;
  UIStatProgress& NodeOf(const Node& row) const override;

  FIELDS(UIUserProgressorList, (TrackView), statProgress, focusInset)
};

// A row of that list. It keeps one node for each template that it has shown.
class ProgressDetailViewHolder : public Component {
 public:
  UIStatProgress& UIProgressNode() const { return *shown; }
  void SetData(const std::shared_ptr<StatProgressGroup>& track, const std::shared_ptr<ProgressDetail>& milestone,
               const Template& defaultTemplate);

 private:
  // The milestones that have played their show animation in this run.
  static inline WorldLocal<std::set<int>> animateds;

  std::map<std::string, Ref<UIStatProgress>> progressNodes;
  Ref<UIStatProgress> shown;

  FIELDS(ProgressDetailViewHolder, (Component))
};

}  // namespace korvel
