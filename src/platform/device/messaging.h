#pragma once

#include <set>
#include <string>

#include "engine/async/task.h"
#include "engine/base/event.h"

namespace platform {

// Push messages. No message ever comes to this device.
struct Messaging {
  static Messaging& Ins();

  // The first subscription gets the device its token.
  engine::Task<> Subscribe(std::string topic);
  void RequestPermission() { permissionRequested = true; }

  engine::Event<const std::string&> onTokenReceived;
  std::string token;
  std::set<std::string> topics;
  bool permissionRequested = false;
};

}  // namespace platform
