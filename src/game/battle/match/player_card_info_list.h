#pragma once

#include <vector>

#include "game/model/config/match_rules.h"
#include "game/model/config/troops_config.h"

namespace brontel {

// One side's pool: the cards of its deck for one match, with how often and how likely each can still be dealt.
class PlayerCardInfoList {
 public:
  static constexpr std::size_t NUMBER_OF_CARDS_PER_ROUND = 3;

  struct CardInfo {
    const CardConfig* cardConfig;
    int quantity;
    float ratio;
  };

  PlayerCardInfoList(int sideId, std::vector<const TroopsConfig::TroopConfig*> deck, CardRuleConfig rule);

  // One card, drawn by weight, of each of the first three classes that have one which the side's army allows.
  std::vector<const CardConfig*> CreateDeck();
  // Changes the weight of every powerful card for good.
  void TiltPowerfulCards(float change);
  // After a pick. A card that is not in the pool changes nothing.
  void UpdateCardInfo(const CardConfig& card);
  // Null for a card that is not in the pool.
  const CardInfo* Find(const CardConfig& card) const;

 private:
  const CardConfig* Draw(TroopClass troopClass) const;

  int sideId;
  std::vector<const TroopsConfig::TroopConfig*> battleDeck;
  CardRuleConfig rule;
  std::vector<CardInfo> list;
};

}  // namespace brontel
