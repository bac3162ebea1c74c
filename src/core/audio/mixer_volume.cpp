/*
 * Reads, writes and fades the volume parameters of the mixer. Parameter names are read from the
 * world's AudioHooks at call time. Running fades are kept by parameter name, so different
 * parameters fade side by side, while a new fade of the same one replaces the old.
 */
#include "core/audio/mixer_volume.h"

#include <map>

#include "core/audio/audio_hooks.h"
#include "core/prelude.h"
#include "engine/tween/tweens.h"

namespace korvel::MixerVolume {
namespace {

constexpr float kFullVolume = 0;

const WorldLocal<std::map<std::string, Tween>> fades;

void FadeTo(const std::string& volumeParam, float endValue, float duration) {
  Tween& fade = (*fades)[volumeParam];
  // Two live fades would both write this parameter, so the old one ends before the new one reads
  // its starting volume.
  fade.Kill();
  const auto write = [volumeParam](float volume) { SetVolume(volumeParam, volume); };
  fade = tween::Between(nullptr, GetVolume(volumeParam), endValue, duration, write).SetEase(Ease::Linear);
}

}  // namespace

std::string MusicParam() { return Local<AudioHooks>().config().musicParam; }

std::string SfxParam() { return Local<AudioHooks>().config().sfxParam; }

std::string IngameSfxParam() { return Local<AudioHooks>().config().ingameSfxParam; }

void ToMute(const std::string& volumeParam, float duration) { FadeTo(volumeParam, Mixer::kSilence, duration); }

void ToUnmute(const std::string& volumeParam, float duration) { FadeTo(volumeParam, kFullVolume, duration); }

void SetVolume(const std::string& volumeParam, float volume) { Mixer::SetVolume(volumeParam, volume); }

float GetVolume(const std::string& volumeParam) { return Mixer::Volume(volumeParam); }

}  // namespace korvel::MixerVolume
