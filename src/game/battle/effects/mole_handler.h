#pragma once

#include <array>
#include <set>

#include "core/singleton_component.h"
#include "game/battle/effects/loop_sound.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/round/sync_troop_delay_phase.h"

namespace brontel {

// What all moles share: the sound of digging, the sand that they throw up, and the wait for their dives.
class MoleHandler final : public SingletonComponent<MoleHandler>, public LoopSound {
 public:
  MoleHandler() : LoopSound(TroopsConfig::SoundType::SPECIAL_MOVE) {}

  using LoopSound::Init;
  // A puff of sand, unless there is one in that cell.
  void Init(Vec2 position);
  SyncTroopDelayPhase& SyncOf(int sideId) { return dives.at(sideId); }

  // Seconds between a mole's puffs.
  float interval = 0.75f;
  float movementSpeedMultiplier = 1.25f;
  // A mole has dived in this round.
  bool oneAlready = false;

 private:
  friend class Sand;

  Template sandTemplate;
  float cellSize = 1;
  std::set<Utils::Cell> occupiedCells;
  std::array<SyncTroopDelayPhase, 2> dives;

  FIELDS(MoleHandler, (SingletonComponent), sandTemplate, interval, movementSpeedMultiplier, cellSize)
};

// It removes itself, because a barrier that completes stops all routines of the handler.
class Sand final : public Component {
 public:
  Routine Init(Utils::Cell cell);

 private:
  float duration = 3;

  FIELDS(Sand, (Component), duration)
};

}  // namespace brontel
