/*
 * Plays a sound as a voice that counts down its remaining seconds, joined to a speaker channel if
 * a device is open. The Play overloads narrow their input down to a clip and pass it to the
 * player, which keeps the running voices. In the input phase the player refreshes the gains,
 * counts the voices down and ends those that have run out.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/playing_sound.h"
#include "engine/audio/speaker.h"
#include "engine/world.h"

namespace engine::Audio {
namespace {

constexpr float kLowestPitch = 0.01f;

class Player : public Object {
 public:
  Player() {
    World::Current().On(Phase::Input).Add(this, &Player::Advance);
    World::Current().onPause.Add(this, &Player::ApplyPause);
  }

  Voice Start(const AudioClip& clip, const ClipSettings& settings) {
    // Keeps the division below finite and positive: at pitch 0 a 2 s clip counts as 200 s.
    const float pitch = std::max(settings.pitch, kLowestPitch);
    const auto sound = std::make_shared<PlayingSound>();
    sound->group = settings.group.empty() ? clip.Group() : settings.group;
    sound->volume = std::clamp(settings.volume, 0.0f, 1.0f);
    // A 3 s clip at pitch 1.5 has 2 s left. Infinity stays infinite however much is subtracted, so
    // a loop never runs out by itself.
    sound->secondsLeft = settings.loop ? std::numeric_limits<double>::infinity() : clip.Length() / pitch;
    if (speaker) {
      // A random shift in semitones, where 12 double the speed: a variation of 12 gives 0.5 to 2
      // times the pitch. The countdown leaves the shift out, so a voice lasts equally long with or
      // without a device.
      const float semitones = variety.Float(-1, 1) * clip.Recipe()->variation;
      const float speed = pitch * std::exp2(semitones / 12);
      // Advance sets the volume of this group's sounds for all of them together.
      const bool crowd = sound->group == Mixer::kIngameSfx;
      sound->channel = speaker->Play(*clip.Recipe(), sound->Gain(muted), speed, settings.loop, crowd);
    }
    sounds.push_back(sound);
    onPlayed(clip);
    return Voice(sound);
  }

  void ApplyPause() {
    if (speaker) speaker->SetPaused(paused || World::Current().IsPaused());
  }

  std::unique_ptr<Speaker> speaker;
  Event<const AudioClip&> onPlayed;
  bool paused = false;
  bool muted = false;

 private:
  void Advance() {
    if (speaker) speaker->SetCrowdVolume(Mixer::Gain(Mixer::kIngameSfx));
    const float elapsed = paused ? 0 : RealDeltaTime();
    // A stop callback may start another sound.
    for (const auto& sound : std::vector(sounds)) {
      sound->ApplyGain(muted);
      sound->secondsLeft -= elapsed;
      if (sound->secondsLeft <= 0) sound->End();
    }
    std::erase_if(sounds, [](const auto& sound) { return sound->over; });
  }

  std::vector<std::shared_ptr<PlayingSound>> sounds;
  RandomSource variety{1};
};

WorldLocal<Player> player;

}  // namespace

Voice Play(std::string_view database, std::string_view name) {
  const AudioClip clip = AudioClip::Find(database, name);
  return Play(clip, {.loop = clip.Loops()});
}

Voice Play(const AudioClip& clip, const ClipSettings& settings) {
  return clip ? player->Start(clip, settings) : Voice();
}

Voice Play(const SoundEntry& entry, ClipSettings settings) {
  if (entry.source == SoundSource::Named) return Play(entry.databaseName, entry.soundName);
  if (entry.source != SoundSource::Clip) return {};
  // The entry's group wins over the caller's; if both are empty, Start takes the clip's.
  if (!entry.outputMixerGroup.empty()) settings.group = entry.outputMixerGroup;
  return Play(entry.audioClip, settings);
}

bool IsPaused() { return player->paused; }

void SetPaused(bool paused) {
  player->paused = paused;
  player->ApplyPause();
}

bool IsMuted() { return player->muted; }

// The flag is enough, since Advance hands it to every running voice.
void SetMuted(bool muted) { player->muted = muted; }

Event<const AudioClip&>& OnPlayed() { return player->onPlayed; }

bool OpenDevice() {
  if (player->speaker) return true;
  std::vector<std::shared_ptr<const SoundRecipe>> recipes;
  for (const AudioClip& clip : AudioClip::All()) recipes.push_back(clip.Recipe());
  player->speaker = Speaker::Open(std::move(recipes));
  // A pause set before there was a speaker had nothing to act on, so it is applied now.
  player->ApplyPause();
  return player->speaker != nullptr;
}

std::optional<LimiterFigures> Limiter() {
  if (!player->speaker) return std::nullopt;
  return player->speaker->Limiter();
}

}  // namespace engine::Audio
