/*
 * Holds the user's sound, music and vibration switches in Preferences and turns the first two into
 * volumes for SoundManager. A setter stores its switch and then runs Apply, which reads the stored
 * values back, so nothing is cached here.
 */
#include "game/model/sound/sound_settings.h"

#include "engine/data/preferences.h"
#include "game/model/sound/sound_manager.h"

namespace brontel::SoundSettings {
namespace {

// A switch that was never stored counts as on.
bool IsOn(const char* key) { return Preferences::GetInt(key, 1) == 1; }

void Store(const char* key, bool on) {
  Preferences::SetInt(key, on ? 1 : 0);
  Apply();
}

}  // namespace

bool IsSoundOn() { return IsOn(kSoundEnabledKey); }
bool IsMusicOn() { return IsOn(kMusicEnabledKey); }
bool IsVibrationOn() { return IsOn(kVibrationEnabledKey); }

void SetSoundOn(bool on) { Store(kSoundEnabledKey, on); }
void SetMusicOn(bool on) { Store(kMusicEnabledKey, on); }
void SetVibrationOn(bool on) { Store(kVibrationEnabledKey, on); }

void Apply() {
  const auto sound = SoundManager::Ins();
  sound->SetSFXVolume(IsSoundOn() ? Preferences::GetFloat(kSfxVolumeKey, kDefaultVolume) : 0);
  sound->SetBGMVolume(IsMusicOn() ? Preferences::GetFloat(kBgmVolumeKey, kDefaultVolume) : 0);
}

}  // namespace brontel::SoundSettings
