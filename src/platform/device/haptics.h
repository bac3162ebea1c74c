/*
 * Records the effects asked for instead of playing them: typed ones go into a journal of the
 * latest 1000, plain buzzes into a count.
 */
#pragma once

#include "engine/data/fields.h"
#include "engine/world_local.h"
#include "platform/device/journal.h"

namespace platform {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };
ENUM_NAMES(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None)

// The vibration motor, which a desktop lacks.
struct Haptics {
  static Haptics& Ins() { return engine::Local<Haptics>(); }

  void Play(HapticType type) {
    // None asks for no effect, so it leaves no entry.
    if (type != HapticType::None) played.Note(type);
  }
  // One plain buzz.
  void Vibrate() { ++vibrations; }

  Journal<HapticType> played;
  int vibrations = 0;
};

}  // namespace platform
