#pragma once

#include <string>

#include "core/prelude.h"

namespace korvel {

// Lets a control or an animation send a game event. An empty name sends nothing.
class GameEventTrigger : public Component {
 public:
  void Trigger() const { DoTrigger(gameEvent); }
  void Trigger(const std::string& name) const { DoTrigger(name); }
  void DoTrigger(const std::string& name) const;

  std::string gameEvent;

  FIELDS(GameEventTrigger, (Component), gameEvent)
};

}  // namespace korvel
