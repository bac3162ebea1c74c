/*
 * Keeps one seat per side with its player, card pool and record, and leads each pick through three
 * steps. Dealing fills the hand and tells the view; PlayerSelectCard marks the side as having
 * picked; TriggerFinishedSelectingCard applies and records the card and lets the match go on. In a
 * normal deal the finished pick of the user is what sets the opponent thinking. The opponent takes
 * its picks from a recorded match as long as that fits, and otherwise at random. Initialized must
 * run before cards are dealt, since it creates the seats.
 */
#include "game/battle/match/card_manager.h"

#include "core/collections/list_ext.h"
#include "engine/flow/messages.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/match/gameplay_manager.h"
#include "game/battle/match/match_view.h"
#include "game/battle/round/round_manager.h"
#include "game/battle/round/troops_holder.h"
#include "game/model/collection/collection_manager.h"
#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"

namespace brontel {
namespace {

using CardType = CardConfig::CardType;
using Deck = std::vector<const TroopsConfig::TroopConfig*>;

constexpr int kBonusThinkingMilliseconds = 1500;
constexpr int kThinkingMilliseconds = 500;
constexpr float kPauseAfterBotSeconds = 0.2f;

Event<>& OnAutoSelectCard() { return Messages::On(GameConfig::Ins()->gameEventNameConfig.AutoSelectCard); }

// Another player wrote the record, so what it names may be unknown, repeated or missing.
std::vector<MatchProfileData::IngameTroopData> PlayableDeck(const MatchProfileData& record) {
  std::vector<MatchProfileData::IngameTroopData> deck;
  for (const auto& troop : record.BattleDeck) {
    // The first of several entries with one id stays. Entries without a config are dropped, so
    // Initialized finds a config for each entry that passes.
    const bool isRepeated = std::ranges::count(deck, troop.Id, &MatchProfileData::IngameTroopData::Id) > 0;
    if (GameConfig::Ins()->GetTroopConfig(troop.Id) && !isRepeated) deck.push_back(troop);
  }
  return deck.empty() ? MatchProfileData::DefaultDeck() : deck;
}

// A record names a card only by troop, type and level. Null means that the configs have no such
// card.
const CardConfig* FindCard(const MatchProfileData::IngameAction& action) {
  const auto* troop = GameConfig::Ins()->GetTroopConfig(action.TroopId);
  if (!troop) return nullptr;
  return ListExt::FindPtr(troop->cardsOfTroopConfig, [&action](const CardConfig& card) {
    return card.type == action.CardType && card.troopLevel == action.TroopLevel;
  });
}

}  // namespace

void CardManager::OnEnabled() {
  OnAutoSelectCard().Add(this, [this] { SelectCardRandomly(kUserSide); });
}

// The handler is a lambda, which can't be named again for removal, so it goes by its owner.
void CardManager::OnDisabled() { OnAutoSelectCard().RemoveAllOf(this); }

void CardManager::Initialized(const std::vector<std::shared_ptr<Player>>& players) {
  const GameConfig& config = *GameConfig::Ins();
  GameManager& game = *GameManager::Ins();
  const MatchProfileData replayed = *game.GetMatchProfileData();
  replayedActions = replayed.Actions;
  botCardCounter = 0;

  // The opponent gets a fresh record for this match with the deck, Elo and power of the replayed
  // one. UseCard then adds the picks that are really made, which can differ from the replayed
  // ones.
  MatchProfileData opponentRecord = game.GetOpponentProfile()->NewMatchProfile();
  opponentRecord.SetDeck(PlayableDeck(replayed), false);
  opponentRecord.Elo = replayed.Elo;
  opponentRecord.DeckPower = replayed.DeckPower;
  const Deck opponentDeck =
      ListExt::Map(opponentRecord.BattleDeck, [&config](const auto& troop) { return config.GetTroopConfig(troop.Id); });
  const Deck userDeck = ListExt::Map(CollectionManager::Ins()->GetCurrentDeck(), [&config](TroopClass troopClass) {
    return &config.RequireTroopConfig(troopClass);
  });

  // The order matters: seats are looked up by player id, so each must stand at the index of its
  // side.
  seats = {
      {players.at(kUserSide), {kUserSide, userDeck, config.cardRuleConfig}, game.GetUserProfile()->NewMatchProfile()},
      {players.at(kOpponentSide), {kOpponentSide, opponentDeck, config.cardRuleConfig}, opponentRecord}};
}

void CardManager::SetupNewCardRound() {
  for (const int side : kSides) DealCards(side);
  // With an empty hand no pick of the user will ever finish, and that is what normally starts the
  // opponent. So the user counts as having picked, and the opponent is started from here.
  if (Player& user = *seats.at(kUserSide).player; user.IsEmptyHand()) {
    user.SelectCard();
    BotSelectCardSecond();
  }
}

void CardManager::SetupBonusComback(int playerId) {
  DealCards(playerId);
  StartBotSelectionFirst(playerId);
  // Here nobody else is to pick, so an empty hand leads after the pause straight to the check that
  // moves the match on. The opponent's empty hand is handled in BotSelectCard.
  if (Player& user = *seats.at(kUserSide).player; playerId == kUserSide && user.IsEmptyHand()) {
    user.SelectCard();
    DelayBot();
  }
}

void CardManager::DealCards(int playerId) {
  // Must come before CreateDeck, or the tilt would miss this deal.
  if (playerId == kOpponentSide) TiltOpponentPool();
  Seat& seat = seats.at(playerId);
  const std::vector<const CardConfig*> deal = seat.pool.CreateDeck();
  const int lastLoserId = GameplayManager::Ins()->GetLastLoserId();
  for (int index = 0; index < std::ssize(deal); ++index) {
    seat.player->AddCardToHand(*deal[index]);
    const CardDealedEventArgs dealt{playerId, index, deal[index], lastLoserId, index + 1 == std::ssize(deal)};
    MatchView::Current().DisplayCardAction(dealt);
    OnCardDealed(dealt);
  }
}

// Helps an opponent who is far behind, and holds back one who is far ahead.
void CardManager::TiltOpponentPool() {
  const CardRuleConfig& rule = GameConfig::Ins()->cardRuleConfig;
  // If both limits were 2, hearts of 3 to 1 for the user would give a lead of 2 and raise the
  // opponent's odds, 1 to 3 would lower them, and 2 to 1 would change nothing.
  const int userLead = seats[kUserSide].player->GetHp() - seats[kOpponentSide].player->GetHp();
  if (userLead >= rule.maxHPDifferenceUserAndBot) {
    seats[kOpponentSide].pool.TiltPowerfulCards(rule.increaseRatio);
  } else if (-userLead >= rule.maxHPDifferenceBotAndUser) {
    seats[kOpponentSide].pool.TiltPowerfulCards(-rule.descreaseRatio);
  }
}

void CardManager::PlayerSelectCard(int playerId, int cardIndex) {
  // The message for an automatic pick can arrive before the first match, when there are no seats.
  if (seats.empty()) return;
  Player& player = *seats.at(playerId).player;
  // The selected flag shuts out a second pick while the first is still on its way to UseCard.
  if (player.IsCardSelected() || player.IsEmptyHand() || cardIndex >= player.HandSize()) return;
  if (playerId == kUserSide) MatchView::Current().DeactivateCardButtons();
  player.SelectCard();
  const CardConfig& card = player.GetCardFromHand(cardIndex);
  // Before the view hears of it: one that finishes at once may have the next cards dealt.
  seats[playerId].pool.UpdateCardInfo(card);
  const CardSelectedEventArgs selected{playerId, GameplayManager::Ins()->GetLastLoserId(), &card, cardIndex};
  MatchView::Current().SelectCardAction(selected);
  OnCardSelected(selected);
}

void CardManager::SelectCardRandomly(int playerId) {
  // MatchChance is seeded by GameplayManager from the match counter at the start of each match.
  if (!seats.empty()) PlayerSelectCard(playerId, Utils::MatchChance().Int(0, seats.at(playerId).player->HandSize()));
}

void CardManager::TriggerFinishedSelectingCard(FinishedCardSelectedEventArgs args) {
  UseCard(args);
  StartBotSelectionSecond(args);
  OnFinishedCardSelected(args);
}

void CardManager::UseCard(FinishedCardSelectedEventArgs args) {
  GameplayManager& match = *GameplayManager::Ins();
  Seat& seat = seats.at(args.playerId);
  const CardConfig& card = seat.player->GetCardFromHand(args.cardIndex);
  // The round is the number of battle rounds begun, so picks before the first battle are recorded
  // with 0. NextAction compares the same number on replay.
  seat.record.AddAction(match.GetCurrentRound(), card.type, TroopIdOf(card.troopClass), card.troopLevel);
  ActiveCard({&card, args.playerId});
  OnCardUsed({&card, args.playerId});
  // The index refers to the hand, so the hand is cleared only once the card has been used. It must
  // be empty before the check below, which can deal the next cards at once; clearing later would
  // throw those away.
  seat.player->ClearHand();
  if (args.playerId == kUserSide) {
    match.CheckIfAllPlayersSelected();
  } else {
    DelayBot();
  }
}

void CardManager::ActiveCard(CardUsedEventArgs args) {
  const CardConfig& card = *args.cardSO;
  TroopsHolder& holder = *TroopsHolder::Ins();
  // Both plus types act alike here, and only they use the coefficient.
  switch (card.type) {
    case CardType::PLUS:
    case CardType::AGGRESSIVEPLUS:
      return holder.AddTroops(card.troopClass, card.troopLevel, args.playerId, card.coefficient);
    case CardType::MULTIPLY:
      return holder.DoubleTroop(card.troopClass, card.troopLevel, args.playerId);
    case CardType::UPGRADE:
      return holder.UpgradeTroop(card.troopClass, card.troopLevel, args.playerId);
    case CardType::MERGE:
      return holder.MergeTroop(card.troopClass, card.troopLevel, args.playerId);
  }
}

Routine CardManager::DelayBot() {
  co_await Seconds(kPauseAfterBotSeconds);
  GameplayManager::Ins()->CheckIfAllPlayersSelected();
}

void CardManager::StartBotSelectionFirst(int playerId) {
  if (playerId == kOpponentSide) BotSelectCardFirst();
}

void CardManager::StartBotSelectionSecond(FinishedCardSelectedEventArgs args) {
  // By the time a finished comeback pick gets here, UseCard has already dealt the next normal
  // round. Without the test for the bonus card the opponent would be set to pick in that round
  // before the user has.
  if (args.playerId == kUserSide && !args.isBonusCard) BotSelectCardSecond();
}

Task<> CardManager::BotSelectCardFirst() {
  co_await RealMilliseconds(kBonusThinkingMilliseconds);
  BotSelectCard();
}

Task<> CardManager::BotSelectCardSecond() {
  co_await RealMilliseconds(kThinkingMilliseconds);
  BotSelectCard();
}

void CardManager::BotSelectCard() {
  Player& bot = *seats.at(kOpponentSide).player;
  // This test must precede NextReplayedCard, which moves the counter on: a pick that is then
  // ignored would be lost from the replay.
  if (bot.IsCardSelected()) return;
  // A replayed card need not be among those dealt.
  if (const CardConfig* card = NextReplayedCard()) {
    // The card goes to the end of the hand, so after three dealt cards it has index 3. This also
    // works with an empty hand, which PlayerSelectCard would otherwise turn away.
    bot.AddCardToHand(*card);
    PlayerSelectCard(kOpponentSide, bot.HandSize() - 1);
    LogInfo("BOT selects card based on match profile.");
  } else if (bot.IsEmptyHand()) {
    bot.SelectCard();
    DelayBot();
  } else {
    SelectCardRandomly(kOpponentSide);
  }
}

const CardConfig* CardManager::NextReplayedCard() {
  const MatchProfileData::IngameAction* action = NextAction();
  if (!action) return nullptr;
  // NextAction has already moved past this action, so one that can't be played is skipped for
  // good, and BotSelectCard falls back to the dealt hand.
  const CardConfig* card = FindCard(*action);
  if (card && card->type == CardType::MULTIPLY) {
    // Or a forged record could ask for millions of troops.
    const PlayerCardInfoList::CardInfo* left = seats[kOpponentSide].pool.Find(*card);
    if (!left || left->quantity <= 0) card = nullptr;
  }
  if (!card) LogWarning("NOT found card config from given profile");
  return card;
}

// The record's picks from before the death match are never played in it, nor the other way round.
const MatchProfileData::IngameAction* CardManager::NextAction() {
  const auto isUsedUp = [this] { return botCardCounter >= replayedActions.size(); };
  // Reads the action at the counter, so isUsedUp must be ruled out first.
  const auto isRecordInDeathMatch = [this] { return IsDeathMatch(replayedActions[botCardCounter].Round); };
  if (isUsedUp()) {
    LogInfo("BOT selects card randomly (used all cards in profile).");
    return nullptr;
  }
  const bool inDeathMatch = IsDeathMatch(GameplayManager::Ins()->GetCurrentRound());
  // The counter stays put, which saves the death match picks until this match gets there too.
  if (!inDeathMatch && isRecordInDeathMatch()) {
    LogInfo("BOT selects card randomly (profile reaches deadth match, but current round does not).");
    return nullptr;
  }
  if (inDeathMatch && !isRecordInDeathMatch()) {
    LogInfo("Current round reaches deadth match, but profile does not.");
    while (!isUsedUp() && !isRecordInDeathMatch()) ++botCardCounter;
    if (isUsedUp()) {
      LogInfo("BOT selects card randomly.");
      return nullptr;
    }
  }
  // Points into replayedActions, so it holds only until the next Initialized replaces them.
  return &replayedActions[botCardCounter++];
}

}  // namespace brontel
