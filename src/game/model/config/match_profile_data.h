#pragma once

#include <string>
#include <vector>

#include "game/model/config/card_config.h"

namespace brontel {

// A recorded match: one side's deck and picks. The field names are those of its cloud document.
struct MatchProfileData {
  struct IngameTroopData {
    bool operator==(const IngameTroopData&) const = default;

    int Id = 0;  // The troop class.
    int Level = 0;

    FIELDS(IngameTroopData, (), Id, Level)
  };

  struct IngameAction {
    int Round = 0;  // Battle rounds fought before the pick.
    int Turn = 0;   // From 1.
    CardConfig::CardType CardType = CardConfig::CardType::PLUS;
    int TroopId = 0;
    int TroopLevel = 0;

    FIELDS(IngameAction, (), Round, Turn, CardType, TroopId, TroopLevel)
  };

  // The troops of a new player.
  static std::vector<IngameTroopData> DefaultDeck();

  void SetDeck(std::vector<IngameTroopData> deck, bool calculatePower);
  // A troop that the game does not know adds nothing.
  void CalculateDeckPower();
  void AddAction(int round, CardConfig::CardType cardType, int troopId, int troopIngameLevel);

  // The document's id, which is none of its fields.
  std::string id;
  std::string UserId;
  std::string UserName;
  int Elo = 0;
  int DeckPower = 0;
  int Version = 1;
  std::vector<IngameTroopData> BattleDeck;
  std::vector<IngameAction> Actions;

  FIELDS(MatchProfileData, (), UserId, UserName, Elo, DeckPower, Version, BattleDeck, Actions)
};

}  // namespace brontel
