#pragma once

#include <map>
#include <string>

#include "engine/base/event.h"
#include "engine/world_local.h"

namespace engine {

// Named notices between parts of the game that do not know each other. Listeners run inside Send.
namespace Messages {

Event<>& On(const std::string& name);
void Send(const std::string& name);

// A message that carries something reaches only those who listen for that type under that name.
template <class Content>
Event<const Content&>& On(const std::string& name) {
  return Local<std::map<std::string, Event<const Content&>>>()[name];
}

template <class Content>
void Send(const std::string& name, const Content& content) {
  On<Content>(name).RaiseGuarded(name, content);
}

}  // namespace Messages

// A game event is a message that is also heard by those who listen to all of them.
namespace GameEvents {

Event<>& On(const std::string& name);
Event<const std::string&>& OnAny();
void Send(const std::string& name);

}  // namespace GameEvents
}  // namespace engine
