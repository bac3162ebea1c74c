/*
 * Moves the progress bar on each ProgressMessage that is sent under progressEvent, which has to
 * match the name that the sender uses.
 */
#pragma once

#include <string>

#include "app/boot/boot_messages.h"
#include "core/prelude.h"
#include "engine/controls/progressor.h"

namespace korvel {

// The boot screen's progress bar.
class BootProgressNode : public Component {
 public:
  void OnFirstFrame() override { Messages::On<ProgressMessage>(progressEvent).Add(this, &BootProgressNode::OnMessage); }

 private:
  void OnMessage(const ProgressMessage& message) {
    // The bar may be inactive in the scene; the first message brings it up.
    progressor->GetNode().SetActive(true);
    progressor->SetProgress(message.progress);
  }

  std::string progressEvent;
  Ref<Progressor> progressor;

  FIELDS(BootProgressNode, (Component), progressEvent, progressor)
};

}  // namespace korvel
