#pragma once

#include <string>

#include "app/boot/boot_messages.h"
#include "core/prelude.h"
#include "engine/draw/label.h"

namespace korvel {

// The boot screen's status line, followed by dots that count up with the TickInterval of its node.
class BootStatusNode : public Component {
 public:
  void OnFirstFrame() override;

 private:
  void OnMessage(const EventMessage& message);
  void OnTick();

  std::string statusEvent;
  // The first label at or below the node, unless it is set.
  Ref<Label> statusText;
  bool useDotAnim = true;
  int dot = 0;
  std::string text;

  FIELDS(BootStatusNode, (Component), statusEvent, statusText, useDotAnim)
};

}  // namespace korvel
