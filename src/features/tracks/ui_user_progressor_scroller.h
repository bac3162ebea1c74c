#pragma once

#include <set>

#include "features/tracks/track_view.h"

namespace korvel {

// A track whose rows are the milestones' own nodes, pooled by template.
class UIUserProgressorScroller : public TrackView {
 public:
  void FocusCurrent(float duration) override;

  // The UIStatProgress of a milestone without a template of its own.
  Template defaultTemplate;

 protected:
  Template TemplateFor(int index) const override;
  void FillRow(Node& row, int index) override;
  UIStatProgress& NodeOf(const Node& row) const override { return *row.Get<UIStatProgress>(); }

 private:
  // The milestones that have played their show animation here.
  std::set<int> animateds;

  FIELDS(UIUserProgressorScroller, (TrackView), defaultTemplate)
};

}  // namespace korvel
