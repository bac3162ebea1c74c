/*
 * Deals and reweights one side's cards. The constructor flattens the deck into one entry per card;
 * CreateDeck draws from these without using any up, and UpdateCardInfo later charges the card that
 * was picked. Cards are told apart by address, so the configs must outlive the pool, and a copy of
 * a card is not found.
 */
#include "game/battle/match/player_card_info_list.h"

#include "core/collections/list_ext.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/round/troops_holder.h"

namespace brontel {

PlayerCardInfoList::PlayerCardInfoList(int sideId, std::vector<const TroopsConfig::TroopConfig*> deck,
                                       CardRuleConfig rule)
    : sideId(sideId), battleDeck(std::move(deck)), rule(rule) {
  // CreateDeck walks this order and keeps the first three cards it gets, so a low cardPickingRatio
  // puts a class ahead.
  ListExt::SortAsc(battleDeck, &TroopsConfig::TroopConfig::cardPickingRatio);
  for (const auto* troop : battleDeck) {
    for (const CardConfig& card : troop->cardsOfTroopConfig) list.push_back({&card, card.quantity, card.ratio});
  }
}

std::vector<const CardConfig*> PlayerCardInfoList::CreateDeck() {
  std::vector<const CardConfig*> deal;
  for (const auto* troop : battleDeck) {
    // Drawn even when the deal is full, so a later class with nothing to give is still logged.
    const CardConfig* card = Draw(troop->troopClass);
    if (!card) {
      LogWarning("Run out of {} cards!", EnumName(troop->troopClass));
    } else if (deal.size() < NUMBER_OF_CARDS_PER_ROUND) {
      deal.push_back(card);
    }
  }
  return deal;
}

const CardConfig* PlayerCardInfoList::Draw(TroopClass troopClass) const {
  const TroopsHolder& holder = *TroopsHolder::Ins();
  const auto eligible = ListExt::FindAll(list, [&](const CardInfo& info) {
    const CardConfig& card = *info.cardConfig;
    // TiltPowerfulCards can take a ratio to zero or below; such a card is left out here and never
    // becomes a weight.
    return card.troopClass == troopClass && info.quantity > 0 && info.ratio > 0 &&
           holder.CanSpawn(sideId, troopClass, card.troopLevel, card.type);
  });
  if (eligible.empty()) return nullptr;
  // A ratio of 0.5 with 4 copies left weighs 2, twice as much as a ratio of 1 with a single copy.
  auto weights =
      ListExt::Map(eligible, [](const CardInfo& info) { return info.ratio * static_cast<float>(info.quantity); });
  return eligible[Utils::GetRandomIndex(weights)].cardConfig;
}

void PlayerCardInfoList::TiltPowerfulCards(float change) {
  for (CardInfo& info : list) {
    if (ListExt::Contains(CardConfig::powerfulCardTypeList, info.cardConfig->type)) info.ratio += change;
  }
}

void PlayerCardInfoList::UpdateCardInfo(const CardConfig& card) {
  const auto picked = std::ranges::find(list, &card, &CardInfo::cardConfig);
  if (picked == list.end()) return;
  --picked->quantity;
  picked->ratio = std::max(rule.minRatio, picked->ratio - rule.ratioReducePerPick);
  if (!rule.redistributeToOthers) return;

  const auto shares = [&](const CardInfo& info) {
    return info.cardConfig->troopClass == card.troopClass && !(rule.excludeZeroQuantity && info.quantity == 0);
  };
  // The picked card shares too, unless its copies are gone and excludeZeroQuantity is set. With a
  // reduction of 0.3 and three sharers each gains 0.1, so a picked card goes from 1 to 0.7 and
  // back to 0.8. Without sharers the division below is never reached.
  const auto sharers = static_cast<float>(std::ranges::count_if(list, shares));
  for (CardInfo& info : list) {
    if (shares(info)) info.ratio += rule.ratioReducePerPick / sharers;
  }
}

const PlayerCardInfoList::CardInfo* PlayerCardInfoList::Find(const CardConfig& card) const {
  return ListExt::FindPtr(list, [&card](const CardInfo& info) { return info.cardConfig == &card; });
}

}  // namespace brontel
