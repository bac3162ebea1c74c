#include "app/wiring.h"

#include "app/services/game_updator.h"
#include "content/config/global_config.h"
#include "core/audio/audio_hooks.h"
#include "playerdata/profile/user_data.h"
#include "ui/progress/ui_game_update_progressor.h"

namespace korvel {
namespace {

void WireAudio() {
  AudioHooks& hooks = Local<AudioHooks>();
  hooks.config = [] {
    const GlobalConfig& config = *GlobalConfig::Ins();
    return AudioHooks::Config{config.musicParam, config.sfxParam, config.ingameSfxParam, GlobalConfig::VerboseLog()};
  };
  hooks.hapticOn = &UserData::HapticOn;
}

void WireInterface() {
  GameUpdator::OnUpdateProgress->Add(
      [](const platform::AppUpdateRequest& request) { UIGameUpdateProgressor::OnUpdateProgress()(request); });
}

}  // namespace

void WireFolders() {
  WireAudio();
  WireInterface();
}

}  // namespace korvel
