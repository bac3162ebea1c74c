#pragma once

#include "core/prelude.h"
#include "platform/device/haptics.h"

namespace korvel {

using platform::HapticType;

// Triggers one kind of haptic, at most once in `interval` seconds and only while the player's vibration switch is on.
class HapticSource : public Component {
 public:
  void Play();
  static void DoHaptic(HapticType type) { platform::Haptics::Ins().Play(type); }

  HapticType type = HapticType::Selection;
  float interval = 1;

 private:
  DateTime lastTime;

  FIELDS(HapticSource, (Component), type, interval)
};

}  // namespace korvel
