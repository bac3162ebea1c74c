#include "app/driver/state_report.h"

#include "core/prelude.h"
#include "playerdata/profile/user_data.h"

namespace korvel {

DataTree ReportState() {
  DataTree state =
      DataTree::MakeMap({{"errors", World::Current().log.ErrorCount()}, {"nodes", Scene::Current().NodeCount()}});
  if (const std::string userId = UserData::UserId(); !userId.empty()) state.Set("userId", userId);
  return state;
}

}  // namespace korvel
