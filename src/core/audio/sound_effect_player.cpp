#include "core/audio/sound_effect_player.h"

#include <map>

namespace korvel {
namespace {

// Until when, in scaled time, each sound is held back. A time runs out even if the player that set it is gone.
const WorldLocal<std::map<std::string, double>> playingChannels;

}  // namespace

std::string SoundEffectPlayer::Id() const {
  if (soundData.source == SoundSource::Clip) return soundData.audioClip.Name();
  return soundData.databaseName + "/" + soundData.soundName;
}

bool SoundEffectPlayer::CheckSingleChannel(const std::string& key) {
  const auto channel = playingChannels->find(key);
  return channel != playingChannels->end() && ScaledTime() < channel->second;
}

void SoundEffectPlayer::Play() {
  if (soundController || (singleChannel && CheckSingleChannel(Id()))) return;
  soundController = Play(soundData);
  if (soundController && singleChannel) (*playingChannels)[Id()] = ScaledTime() + skipDuration;
}

}  // namespace korvel
