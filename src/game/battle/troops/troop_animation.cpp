/*
 * Turns a troop's state into the name of a clip in its rig, plays that clip and hands its duration
 * to the troop's animation controller, which times the events. GetAnimationName settles the
 * differences of class, level and revival, so callers speak only of states and halves.
 * PlayRestPose and PlayMoveOrIdle both go through PlayAnim, which records the state in
 * animationIndex for the code that later asks what the troop is doing.
 */
#include "game/battle/troops/troop_animation.h"

#include "engine/skeleton/skeleton.h"
#include "game/battle/troops/troop.h"
#include "game/battle/troops/troop_animation_controller.h"

namespace brontel::Utils {
namespace {

using State = TroopsConfig::State;

std::string PlainName(State state, Half half) {
  static constexpr std::array kNames = {"idle", "move", "attack", "die", "update-lv2", "teleport", "special-move"};
  // Indexed by the numeric value of State, so the names must stand in the enum's order; at()
  // throws for a value beyond the list. TELEPORT with Half::Out gives "teleport-out".
  const std::string name = kNames.at(static_cast<std::size_t>(state));
  return half == Half::Whole ? name : name + (half == Half::Out ? "-out" : "-in");
}

}  // namespace

std::string GetAnimationName(const Troop& troop, State state, Half half) {
  const std::string name = PlainName(state, half);
  if (half != Half::Whole) return name;
  const bool isAttack = state == State::ATTACK;
  switch (troop.troopClass) {
    case TroopClass::TNT:
      // DIE gives "bomb-mini-die" at level 0, "die-lv1" at level 1 and plain "die" at level 2.
      if (troop.inGameLevel == 0) return isAttack ? "bomb-mini-explosion" : "bomb-mini-" + name;
      return troop.inGameLevel == 1 ? name + "-lv1" : name;
    case TroopClass::GOOSE:
      return troop.revivedAnimation ? name + "2" : name;
    case TroopClass::BEETANK:
      return isAttack ? name + "-1" : name;
    case TroopClass::WASTER:
      return isAttack ? "atk" : name;
    case TroopClass::KINGCLOPS:
      return isAttack && troop.enhancedAnimation ? "atk" : name;
    default:
      return name;
  }
}

void PlayAnim(Troop& troop, State state, Half half) {
  const auto* config = troop.troopData->GetAnimationConfig(troop.Variant(), state, static_cast<int>(half));
  if (!config) {
    // Thrown before anything on the troop has changed.
    throw NullReferenceError(fmt::format("{} has no animConfig for {} at level {}", troop.troopData->name,
                                         EnumName(state), troop.inGameLevel));
  }
  const Clip& clip = troop.skeletonAnimation->Play(GetAnimationName(troop, state, half), config->isLoop, config->speed);
  // The controller needs the time as played: a clip of 1.5 seconds with an inverseSpeed of 0.5 is
  // timed as 0.75.
  troop.animationController->HandleAnimation(*config, clip.length * config->inverseSpeed, half);
  // The attack of a self-destructing troop is also its death. Recorded as DIE, it keeps OnDead
  // from starting the clip a second time.
  troop.animationIndex = state == State::ATTACK && IsSelfDestructing(troop.troopClass) ? State::DIE : state;
}

void PlayRestPose(Troop& troop) {
  troop.skeletonAnimation->ResetPose();
  PlayAnim(troop, State::IDLE);
}

void PlayMoveOrIdle(Troop& troop) { PlayAnim(troop, troop.target ? State::MOVE : State::IDLE); }

float GetDeathSFXScale(const Troop& troop) {
  const int level = troop.inGameLevel;
  switch (troop.troopClass) {
    case TroopClass::KNIGHT:
      return level == 3 ? 1.2f : level == 2 ? 1.1f : 1;
    case TroopClass::TNT:
      return level == 0 ? 0.6f : 1;
    case TroopClass::GOOSE:
      return level == 1 ? 0.8f : 1;
    case TroopClass::ASSASSIN:
    case TroopClass::MOLE:
      return 0.8f;
    case TroopClass::KINGCLOPS:
      return troop.enhancedAnimation ? 1.5f : 1;
    case TroopClass::SLIME:
      return 0.6f;
    default:
      return 1;
  }
}

}  // namespace brontel::Utils
