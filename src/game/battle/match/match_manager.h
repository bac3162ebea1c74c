#pragma once

#include "core/singleton_component.h"
#include "game/battle/match/match_events.h"

namespace brontel {

// Plays the end of a match on the field, and clears it for the next.
class MatchManager : public SingletonComponent<MatchManager> {
 public:
  using TroopRemovedEventArgs = brontel::TroopRemovedEventArgs;

  void OnEnabled() override;
  void OnFrame() override;

  // With the loser's last heart.
  void EndMatch(HeartChangedEventArgs args);
  void ResetMatch();

  // The winners have left the field.
  Event<HeartChangedEventArgs> OnMatchEnd;
  // One of the user's survivors leaves, to be counted.
  Event<TroopRemovedEventArgs> OnTroopRemoved;

 private:
  Routine EndMatchRoutine(HeartChangedEventArgs args);
  Routine CountSurvivors();

  FIELDS(MatchManager, (SingletonComponent))
};

}  // namespace brontel
