/*
 * Registers the player data classes under text names, after the facades' classes, along with the
 * operations that can be called by name.
 */
#include "playerdata/classes.h"

#include "content/player_hooks.h"
#include "facades/classes.h"
#include "playerdata/core_handler.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/triggers/game_event_trigger.h"
#include "playerdata/triggers/iap_trigger_controller.h"
#include "playerdata/triggers/navigation_handler.h"

namespace korvel {

void RegisterPlayerDataClasses() {
  RegisterFacadesClasses();
  RegisterClass<LocalData>("LocalData");
  RegisterClass<UserData>("UserData");
  RegisterClass<CoreHandler>("CoreHandler");
  RegisterClass<IAPTriggerController>("IAPTriggerController");
  RegisterClass<NavigationHandler>("NavigationHandler").Operation("DoNavigate", &NavigationHandler::DoNavigate);
  // Trigger is overloaded; the cast picks the form that takes no arguments.
  RegisterClass<GameEventTrigger>("GameEventTrigger")
      .Operation("Trigger", static_cast<void (GameEventTrigger::*)() const>(&GameEventTrigger::Trigger))
      .Operation("DoTrigger", &GameEventTrigger::DoTrigger);
  // Code that asks for stats through this hook reaches UserData only after this has run.
  PlayerHooks::stat = UserData::Stat;
}

}  // namespace korvel
