#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"

namespace engine {

struct Channel;

// What a Voice is a handle to.
struct PlayingSound {
  float Gain(bool muted) const;
  // Passes the volumes on to the device.
  void ApplyGain(bool muted) const;
  void Stop();
  // Leaves the channel to play out: the device runs a little behind the world.
  void End();

  std::string group;
  float volume = 1;
  double secondsLeft = 0;
  bool over = false;
  Handler<> onStop;
  std::shared_ptr<Channel> channel;  // Null without a device.
};

}  // namespace engine
