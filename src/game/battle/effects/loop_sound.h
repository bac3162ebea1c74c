#pragma once

#include <memory>
#include <set>

#include "engine/audio/voice.h"
#include "game/model/config/troops_config.h"

namespace brontel {

class Troop;

// One looping sound for any number of things that make it: from the first of them until the last is gone.
class LoopSound {
 public:
  explicit LoopSound(TroopsConfig::SoundType type) : type(type) {}

  // The first source's troop decides which sound it is.
  void Init(const Component& source, const Troop& troop);
  void Remove(const Component& source);
  void TurnSoundOff();
  bool IsSounding() const { return playing != nullptr; }

 private:
  // A sound may start after a delay; it does not if this is gone by then.
  struct Playing : Object {
    Voice voice;
  };

  TroopsConfig::SoundType type;
  std::set<int> sources;  // Their nodes' ids.
  std::unique_ptr<Playing> playing;
};

}  // namespace brontel
