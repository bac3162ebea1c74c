#pragma once

#include <string>

#include "game/model/config/troops_config.h"

namespace brontel {

class Troop;

namespace Utils {

// A teleport and a special move each have two clips.
enum class Half { Whole = -1, Out, In };

// Plays the state's clip, and starts the timing of what happens during it: the hit, the removal, the dive.
void PlayAnim(Troop& troop, TroopsConfig::State state, Half half = Half::Whole);
// Idle, with no easing from what it did before.
void PlayRestPose(Troop& troop);
void PlayMoveOrIdle(Troop& troop);

std::string GetAnimationName(const Troop& troop, TroopsConfig::State state, Half half = Half::Whole);
float GetDeathSFXScale(const Troop& troop);

}  // namespace Utils
}  // namespace brontel
