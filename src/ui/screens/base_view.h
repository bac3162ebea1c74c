#pragma once

#include "core/prelude.h"
#include "engine/flow/view.h"

namespace korvel {

// Base of the screens that the flow switches; it sits beside the View of its node.
class BaseView : public Component {
 public:
  View& GetView() const { return *GetNode().Get<View>(); }

  // Binds the two hooks below, so an override calls it first.
  void OnAttached() override;
  // Showing starts. The base reports the view to analytics.
  virtual void OnShow();
  // Hiding has finished.
  virtual void OnHide() {}

  FIELDS(BaseView, (Component))
};

}  // namespace korvel
