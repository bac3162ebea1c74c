/*
 * Builds the default troops and deck, and replaces the saved lists with those from a profile. Both
 * setters go through Refill, which turns troop ids into the classes that the save uses.
 */
#include "game/model/profiles/player_data.h"

#include <algorithm>

namespace brontel {
namespace {

void Refill(std::vector<PlayerData::TroopSaveData>& list,
            const std::vector<MatchProfileData::IngameTroopData>& troops) {
  std::vector<PlayerData::TroopSaveData> known;
  for (const auto& [id, level] : troops) {
    if (const auto troopClass = TroopClassOf(id)) known.push_back({*troopClass, level});
  }
  // The list is replaced as a whole, not merged. Of three troops with one unknown id, two remain;
  // with all three unknown, the old list stays, so the deck is not emptied.
  if (!known.empty()) list = std::move(known);
}

}  // namespace

std::vector<PlayerData::TroopSaveData> PlayerData::DefaultTroops() {
  std::vector<TroopSaveData> troops;
  for (const TroopClass troopClass : kDefaultTroopClasses) troops.push_back({troopClass, 1});
  return troops;
}

std::vector<PlayerData::TroopSaveData> PlayerData::DefaultDeck() {
  auto deck = DefaultTroops();
  std::ranges::sort(deck, {}, &TroopSaveData::troopClass);
  return deck;
}

void PlayerData::SetOwnTroops(const std::vector<MatchProfileData::IngameTroopData>& troops) {
  Refill(ownTroops, troops);
}

void PlayerData::SetBattleDeck(const std::vector<MatchProfileData::IngameTroopData>& troops) {
  Refill(battleDeck, troops);
}

}  // namespace brontel
