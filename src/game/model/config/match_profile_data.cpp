/*
 * Builds and fills a match record: its deck, the power of that deck and the list of picks. The
 * power is a stored sum, so changing the deck without recalculating leaves the old figure.
 */
#include "game/model/config/match_profile_data.h"

#include <limits>

#include "game/model/config/game_config.h"

namespace brontel {

std::vector<MatchProfileData::IngameTroopData> MatchProfileData::DefaultDeck() {
  std::vector<IngameTroopData> deck;
  for (const TroopClass troopClass : kDefaultTroopClasses) deck.push_back({TroopIdOf(troopClass), 1});
  return deck;
}

void MatchProfileData::SetDeck(std::vector<IngameTroopData> deck, bool calculatePower) {
  BattleDeck = std::move(deck);
  if (calculatePower) CalculateDeckPower();
}

void MatchProfileData::CalculateDeckPower() {
  const GameConfig& config = *GameConfig::Ins();
  std::int64_t power = 0;
  for (const IngameTroopData& troop : BattleDeck) {
    // This check also keeps GetTroopPower from throwing for a class without a configuration.
    if (const auto* known = config.GetTroopConfig(troop.Id))
      power += config.GetTroopPower(known->troopClass, troop.Level);
  }
  // One troop can reach 2e9, so two can pass the int range; the wide sum is capped instead of
  // wrapping.
  DeckPower = static_cast<int>(std::min<std::int64_t>(power, std::numeric_limits<int>::max()));
}

void MatchProfileData::AddAction(int round, CardConfig::CardType cardType, int troopId, int troopIngameLevel) {
  Actions.push_back({round, static_cast<int>(Actions.size()) + 1, cardType, troopId, troopIngameLevel});
}

}  // namespace brontel
