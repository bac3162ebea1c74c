/*
 * Starts a sound with the first source and stops it once the set of sources is empty.
 */
#include "game/battle/effects/loop_sound.h"

#include "game/battle/troops/troop.h"

namespace brontel {

void LoopSound::Init(const Component& source, const Troop& troop) {
  sources.insert(source.GetNode().Id());
  if (playing) return;
  // Must exist before PlaySound, whose callback stores the voice in it.
  playing = std::make_unique<Playing>();
  troop.PlaySound(type, {playing.get(), [this](Voice voice) { playing->voice = std::move(voice); }});
}

void LoopSound::Remove(const Component& source) {
  sources.erase(source.GetNode().Id());
  if (sources.empty()) TurnSoundOff();
}

void LoopSound::TurnSoundOff() {
  sources.clear();
  if (const auto stopped = std::move(playing)) stopped->voice.Stop();
}

}  // namespace brontel
