/*
 * Starts and stops the one track recorded in `playing`, which the players of a world share. Play
 * ends the old voice before it starts and records the new one. A fade holds its own copy of the
 * voice, so the old track can fade out while the new one fades in.
 */
#include "core/audio/music_player.h"

#include <optional>

#include "engine/tween/tweens.h"

namespace korvel {
namespace {

struct NowPlaying {
  std::optional<SoundEntry> musicData;
  Voice controller;
};
const WorldLocal<NowPlaying> playing;

bool IsPlaying(const SoundEntry& track) {
  const std::optional<SoundEntry>& current = playing->musicData;
  return current && current->databaseName == track.databaseName && current->soundName == track.soundName;
}

// It has no target, so that it outlives a player whose scene is left.
Tween Fade(const Voice& voice, float endValue, float duration) {
  return tween::Between(nullptr, voice.Volume(), endValue, duration, [voice](float level) { voice.SetVolume(level); })
      .SetEase(Ease::Linear);
}

}  // namespace

void MusicPlayer::Play() {
  if (IsPlaying(musicData)) return;
  Stop(playWithFading);
  const Voice voice = Play(musicData);
  *playing = {musicData, voice};
  // The voice's own volume is read as the target before FadeIn sets it to 0.
  if (voice && playWithFading) FadeIn(voice, voice.Volume(), fadingDuration);
}

void MusicPlayer::Stop(bool withFading) {
  const Voice voice = playing->controller;
  if (!voice) return;
  *playing = {};
  // The record is already empty, so the same track can start again while this voice fades out.
  if (withFading) {
    FadeOut(voice, fadingDuration);
  } else {
    voice.Stop();
  }
}

void MusicPlayer::FadeIn(const Voice& controller, float endValue, float duration) {
  controller.SetVolume(0);
  Fade(controller, endValue, duration);
}

void MusicPlayer::FadeOut(const Voice& controller, float duration) {
  Fade(controller, 0, duration).OnComplete([controller] { controller.Stop(); });
}

}  // namespace korvel
