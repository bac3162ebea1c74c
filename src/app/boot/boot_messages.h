#pragma once

#include <string>

#include "engine/flow/messages.h"

// What the loader tells the boot screen. Without a name, a message reaches those who listen under the empty one.
namespace korvel {

struct EventMessage {
  static void SendEvent(const std::string& name, std::string content) {
    engine::Messages::Send(name, EventMessage{std::move(content)});
  }
  static void SendEvent(std::string content) { SendEvent("", std::move(content)); }

  std::string content;
};

struct ProgressMessage {
  static void SendEvent(const std::string& name, float progress, std::string content) {
    engine::Messages::Send(name, ProgressMessage{progress, std::move(content)});
  }
  static void SendEvent(float progress, std::string content) { SendEvent("", progress, std::move(content)); }

  // 0 to 1.
  float progress = 0;
  std::string content;
};

}  // namespace korvel
