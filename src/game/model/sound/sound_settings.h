#pragma once

#include "core/prelude.h"

// The user's three switches, and the preferences that hold them.
namespace brontel::SoundSettings {

// 1 is on.
inline constexpr const char* kSoundEnabledKey = "SoundEnabled";
inline constexpr const char* kMusicEnabledKey = "MusicEnabled";
inline constexpr const char* kVibrationEnabledKey = "VibrationEnabled";
inline constexpr const char* kSfxVolumeKey = "SFXVolume";
inline constexpr const char* kBgmVolumeKey = "BGMVolume";
inline constexpr float kDefaultVolume = 0.5f;

bool IsSoundOn();
bool IsMusicOn();
bool IsVibrationOn();
// These store the switch, and the first two set the volume at once.
void SetSoundOn(bool on);
void SetMusicOn(bool on);
void SetVibrationOn(bool on);
// Gives the mixer the stored volumes, or silence for what is switched off.
void Apply();

}  // namespace brontel::SoundSettings
