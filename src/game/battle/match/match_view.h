#pragma once

#include <string>

#include "game/battle/match/match_events.h"

namespace brontel {

// Whatever shows a match and sets its pace: the match screens, or a stand-in without any. A match stands still until
// its view makes the call that each operation names.
class MatchView {
 public:
  // The component in the scene that implements this; throws when there is none.
  static MatchView& Current();

  virtual void UpdatePlayerName(std::string name, int playerId) = 0;
  virtual void UpdatePlayerIcon(int iconId, int playerId) = 0;
  virtual void SetUpAction(MatchStartEventArgs args) = 0;

  // After the user's last card: CardManager::PlayerSelectCard, or the message AutoSelectCard.
  virtual void DisplayCardAction(CardDealedEventArgs args) = 0;
  virtual void DeactivateCardButtons() = 0;
  // Once the pick is played out: CardManager::TriggerFinishedSelectingCard.
  virtual void SelectCardAction(CardSelectedEventArgs args) = 0;

  // GameplayManager::TriggerBattleRoundStart, and a second later TriggerRoundAbilities.
  virtual void PrepareBattleRoundAction(BattleRoundStartEventArgs args) = 0;
  // For a lost heart StartEndRoundTransition, but for the last one MatchManager::EndMatch, which comes to it later.
  virtual void UpdatePlayerHeart(HeartChangedEventArgs args) = 0;
  // The message RoundTransitionStart; at least two seconds later the message RoundTransitionEnd, and
  // GameplayManager::TriggerStartCardRound.
  virtual void StartEndRoundTransition(HeartChangedEventArgs args) = 0;

 protected:
  ~MatchView() = default;
};

}  // namespace brontel
