/*
 * Keeps the listeners of each world by name and runs them inside Send. A game event reaches the
 * listeners of its name first, then those who hear all of them.
 */
#include "engine/flow/messages.h"

namespace engine {
namespace {

const WorldLocal<std::map<std::string, Event<>>> listeners;
const WorldLocal<Event<const std::string&>> anyGameEvent;

}  // namespace

Event<>& Messages::On(const std::string& name) { return (*listeners)[name]; }

void Messages::Send(const std::string& name) { On(name).RaiseGuarded(name); }

Event<>& GameEvents::On(const std::string& name) { return Messages::On(name); }

Event<const std::string&>& GameEvents::OnAny() { return *anyGameEvent; }

void GameEvents::Send(const std::string& name) {
  Messages::Send(name);
  OnAny().RaiseGuarded(name, name);
}

}  // namespace engine
