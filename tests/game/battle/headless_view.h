/*
 * Stands in for the match screens: it answers the match's view calls with timed waits and then
 * triggers the next step in the managers. Without those calls back a match would not move on from
 * a card, a round start or a transition. Tests follow its progress through a counter of finished
 * transitions.
 */
#pragma once

#include "engine/flow/messages.h"
#include "game/battle/match/card_manager.h"
#include "game/battle/match/gameplay_manager.h"
#include "game/battle/match/match_manager.h"
#include "game/battle/match/match_view.h"
#include "game/model/config/game_config.h"

namespace brontel {

// Paces a match as the screens do, shows nothing, and picks the user's cards.
class HeadlessView : public Component, public MatchView {
 public:
  void UpdatePlayerName(std::string, int) override {}
  void UpdatePlayerIcon(int, int) override {}
  void SetUpAction(MatchStartEventArgs) override {}
  void DeactivateCardButtons() override {}

  void DisplayCardAction(CardDealedEventArgs args) override {
    if (args.playerId == kUserSide && args.isLastCard) Pick();
  }
  void SelectCardAction(CardSelectedEventArgs args) override { PlayOut(args); }
  void PrepareBattleRoundAction(BattleRoundStartEventArgs args) override { Announce(args); }
  void UpdatePlayerHeart(HeartChangedEventArgs args) override {
    // The last heart ends the match and must not start a transition from here as well. A heart
    // count still at its initial value is no loss and starts nothing.
    if (args.heart == 0) return MatchManager::Ins()->EndMatch(args);
    if (args.heart < Player::GetInitialHp()) StartEndRoundTransition(args);
  }
  void StartEndRoundTransition(HeartChangedEventArgs) override { Transition(); }

  int transitionsEnded = 0;

 private:
  static const GameEventNameConfig& Names() { return GameConfig::Ins()->gameEventNameConfig; }

  Task<> Pick() {
    co_await Seconds(0.1);
    Messages::Send(Names().AutoSelectCard);
  }

  // The event is taken by value because the coroutine reads it after a wait, when the caller's own
  // copy may be gone.
  Task<> PlayOut(CardSelectedEventArgs args) {
    if (args.playerId == kUserSide) co_await Seconds(0.5);
    CardManager::Ins()->TriggerFinishedSelectingCard({args.playerId, args.cardIndex, args.lastLoserId != kNoSide});
  }

  Task<> Announce(BattleRoundStartEventArgs args) {
    co_await Seconds(2);
    GameplayManager::Ins()->TriggerBattleRoundStart(args);
    co_await Seconds(1);
    GameplayManager::Ins()->TriggerRoundAbilities();
  }

  Task<> Transition() {
    Messages::Send(Names().RoundTransitionStart);
    co_await Seconds(2.5);
    Messages::Send(Names().RoundTransitionEnd);
    GameplayManager::Ins()->TriggerStartCardRound();
    // Counted last, so a test that sees the number rise knows the next card round has already been
    // triggered.
    ++transitionsEnded;
  }
};

}  // namespace brontel
