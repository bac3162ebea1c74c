#pragma once

#include <memory>

#include "engine/base/event.h"

namespace engine {

struct PlayingSound;

// A weak handle to a sound that was started. It tests as absent once the sound is over, and then does nothing.
class Voice {
 public:
  Voice() = default;
  explicit Voice(std::weak_ptr<PlayingSound> sound) : sound(std::move(sound)) {}

  explicit operator bool() const;

  // 0 to 1.
  float Volume() const;
  void SetVolume(float volume) const;

  // Called once, when the sound is stopped or ends by itself. Replaces the callback that was set before.
  void SetStopCallback(Handler<> callback) const;
  void Stop() const;

 private:
  std::shared_ptr<PlayingSound> Playing() const;

  std::weak_ptr<PlayingSound> sound;
};

}  // namespace engine
