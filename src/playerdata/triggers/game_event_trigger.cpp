/*
 * Sends a game event by name, and drops an empty name.
 */
#include "playerdata/triggers/game_event_trigger.h"

#include "engine/flow/messages.h"

namespace korvel {

void GameEventTrigger::DoTrigger(const std::string& name) const {
  if (!name.empty()) GameEvents::Send(name);
}

}  // namespace korvel
