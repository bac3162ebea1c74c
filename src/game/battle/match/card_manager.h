#pragma once

#include <memory>
#include <vector>

#include "core/singleton_component.h"
#include "game/battle/match/player.h"
#include "game/battle/match/player_card_info_list.h"
#include "game/model/config/match_profile_data.h"

namespace brontel {

// Deals the cards, carries out and records the picks, and makes the opponent's by replaying a recorded match.
class CardManager : public SingletonComponent<CardManager> {
 public:
  using CardDealedEventArgs = brontel::CardDealedEventArgs;
  using CardSelectedEventArgs = brontel::CardSelectedEventArgs;
  using FinishedCardSelectedEventArgs = brontel::FinishedCardSelectedEventArgs;
  using CardUsedEventArgs = brontel::CardUsedEventArgs;

  void OnEnabled() override;
  void OnDisabled() override;

  void Initialized(const std::vector<std::shared_ptr<Player>>& players);
  void SetupNewCardRound();
  // Deals to the loser of the last battle round alone.
  void SetupBonusComback(int playerId);

  // Ignored when the side has picked already or has no such card. A negative index is the last card.
  void PlayerSelectCard(int playerId, int cardIndex);
  void SelectCardRandomly(int playerId);
  void TriggerFinishedSelectingCard(FinishedCardSelectedEventArgs args);
  // The card's effect on the side's army.
  static void ActiveCard(CardUsedEventArgs args);

  // The side's deck and picks in this match.
  const MatchProfileData& GetMatchProfileData(int playerId) const { return seats.at(playerId).record; }
  const PlayerCardInfoList& GetPool(int playerId) const { return seats.at(playerId).pool; }

  Event<CardDealedEventArgs> OnCardDealed;
  Event<CardSelectedEventArgs> OnCardSelected;
  Event<FinishedCardSelectedEventArgs> OnFinishedCardSelected;
  Event<CardUsedEventArgs> OnCardUsed;

 private:
  struct Seat {
    std::shared_ptr<Player> player;
    PlayerCardInfoList pool;
    MatchProfileData record;
  };

  void DealCards(int playerId);
  void TiltOpponentPool();
  void UseCard(FinishedCardSelectedEventArgs args);
  // The opponent picks first only in its own comeback deal; in a normal deal it picks second.
  void StartBotSelectionFirst(int playerId);
  void StartBotSelectionSecond(FinishedCardSelectedEventArgs args);
  Task<> BotSelectCardFirst();
  Task<> BotSelectCardSecond();
  void BotSelectCard();
  const CardConfig* NextReplayedCard();
  const MatchProfileData::IngameAction* NextAction();
  Routine DelayBot();

  std::vector<Seat> seats;  // By player id.
  std::vector<MatchProfileData::IngameAction> replayedActions;
  std::size_t botCardCounter = 0;

  FIELDS(CardManager, (SingletonComponent))
};

}  // namespace brontel
