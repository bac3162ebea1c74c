/*
 * Shows the progressor's target nodes while an update is downloading and hides them on any other
 * status. The event is static, so a sender can raise it without knowing the bar.
 */
#include "ui/progress/ui_game_update_progressor.h"

namespace korvel {

Event<const platform::AppUpdateRequest&>& UIGameUpdateProgressor::OnUpdateProgress() {
  static const WorldLocal<Event<const platform::AppUpdateRequest&>> event;
  return *event;
}

void UIGameUpdateProgressor::OnFirstFrame() {
  // Hidden at the start, since no report may come at all.
  ShowTargets(false);
  OnUpdateProgress().Add(this, &UIGameUpdateProgressor::ShowProgress);
}

void UIGameUpdateProgressor::ShowProgress(const platform::AppUpdateRequest& request) {
  ShowTargets(request.status == platform::AppUpdateStatus::Downloading);
  progressor->SetProgress(request.downloadProgress);
}

void UIGameUpdateProgressor::ShowTargets(bool visible) const {
  for (const Ref<Node>& target : progressor->TargetNodes()) target->SetActive(visible);
}

}  // namespace korvel
