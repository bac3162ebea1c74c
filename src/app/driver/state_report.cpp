#include "app/driver/state_report.h"

#include "core/prelude.h"
#include "platform/cloud/auth.h"

namespace korvel {

DataTree ReportState() {
  DataTree state =
      DataTree::MakeMap({{"errors", World::Current().log.ErrorCount()}, {"nodes", Scene::Current().NodeCount()}});
  if (const auto user = platform::Auth::CurrentUser()) state.Set("userId", user->userId);
  return state;
}

}  // namespace korvel
