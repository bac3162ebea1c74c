/*
 * Initialises the core handler before its login task starts, and completes when that task ends.
 */
#include "app/boot/steps/update_user_login.h"

#include "playerdata/core_handler.h"

namespace korvel {

void UpdateUserLogin::OnStep() {
  CoreHandler::Ins()->Init();
  CompleteAfter(CoreHandler::Ins()->DoLogin());
}

}  // namespace korvel
