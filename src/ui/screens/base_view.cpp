/*
 * Binds a screen's show and hide events to its hooks, and reports the screen when showing starts.
 */
#include "ui/screens/base_view.h"

#include "facades/tracking/tracking_manager.h"

namespace korvel {

void BaseView::OnAttached() {
  GetView().onShowStarted.Add(this, &BaseView::OnShow);
  GetView().onHideFinished.Add(this, &BaseView::OnHide);
}

void BaseView::OnShow() { TrackingManager::OnEnterView(GetView().ViewName()); }

}  // namespace korvel
