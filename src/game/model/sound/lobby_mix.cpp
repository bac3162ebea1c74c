/*
 * Sets the music and effects buses to one common gain, so their balance to each other stays the
 * same in the lobby and in a match.
 */
#include "game/model/sound/lobby_mix.h"

#include "engine/audio/mixer.h"

namespace brontel::LobbyMix {
namespace {

void Lift(float decibels) {
  engine::Mixer::SetBusGain(engine::Mixer::kMusic, decibels);
  engine::Mixer::SetBusGain(engine::Mixer::kSfx, decibels);
}

}  // namespace

void Enter() { Lift(kLift); }

void Leave() { Lift(0); }

}  // namespace brontel::LobbyMix
