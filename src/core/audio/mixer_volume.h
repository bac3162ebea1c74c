#pragma once

#include <string>

// The volume parameters of the main mixer, in decibels.
namespace korvel::MixerVolume {

std::string MusicParam();
std::string SfxParam();
std::string IngameSfxParam();

// Linear fades to -80 dB and to 0 dB, from where the parameter's last fade stands. Even a fade of no duration
// writes only in the next step of the tweens.
void ToMute(const std::string& volumeParam, float duration);
void ToUnmute(const std::string& volumeParam, float duration);

// Does not stop a running fade.
void SetVolume(const std::string& volumeParam, float volume);
float GetVolume(const std::string& volumeParam);

}  // namespace korvel::MixerVolume
