/*
 * Registers the core classes by name, on top of the engine's own, and attaches named operations to
 * those that play haptics or sound.
 */
#include "core/classes.h"

#include "core/audio/haptic_source.h"
#include "core/audio/music_player.h"
#include "core/audio/sound_effect_player.h"
#include "core/main_thread_dispatcher.h"
#include "core/pool_system.h"
#include "core/tick_interval.h"
#include "core/touch/touch_handler.h"
#include "core/touch/touch_plane.h"
#include "engine/classes.h"

namespace korvel {

void RegisterCoreClasses() {
  RegisterEngineClasses();
  RegisterClass<MainThreadDispatcher>("MainThreadDispatcher");
  RegisterClass<PoolSystem>("PoolSystem");
  RegisterClass<TickInterval>("TickInterval");
  RegisterClass<TouchHandler>("TouchHandler");
  RegisterClass<TouchPlane>("TouchPlane");

  RegisterClass<HapticSource>("HapticSource").Operation("Play", &HapticSource::Play);
  // Spelling out the type selects the Play without arguments, and both players below register this
  // one member of SoundPlayer.
  constexpr void (SoundPlayer::*kPlay)() = &SoundPlayer::Play;
  RegisterClass<MusicPlayer>("MusicPlayer").Operation("Play", kPlay).Operation("Stop", &MusicPlayer::Stop);
  RegisterClass<SoundEffectPlayer>("SoundEffectPlayer")
      .Operation("Play", kPlay)
      .Operation("Stop", &SoundEffectPlayer::Stop);
}

}  // namespace korvel
