#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/config/match_profile_data.h"
#include "game/model/config/troop_class.h"
#include "playerdata/records/local_data.h"

namespace brontel {

// The user's troops and deck, as this device has them.
class PlayerData : public BaseUserData {
 public:
  struct TroopSaveData {
    bool operator==(const TroopSaveData&) const = default;

    TroopClass troopClass = TroopClass::KNIGHT;
    int troopLevel = 0;

    FIELDS(TroopSaveData, (), troopClass, troopLevel)
  };

  static PlayerData& Ins() { return LocalData::Get<PlayerData>(); }
  static std::vector<TroopSaveData> DefaultTroops();
  static std::vector<TroopSaveData> DefaultDeck();

  // These two leave out troops that the game does not know, and change nothing if none is left. They do not save.
  void SetOwnTroops(const std::vector<MatchProfileData::IngameTroopData>& troops);
  void SetBattleDeck(const std::vector<MatchProfileData::IngameTroopData>& troops);

  // Unix seconds; -1 for never.
  std::int64_t LastUpdateRankingTime = -1;
  std::vector<TroopSaveData> battleDeck = DefaultDeck();
  std::vector<TroopSaveData> ownTroops = DefaultTroops();
  // The account whose rank the last seen rank is. Accounts belong to one server: another's rank is on another board.
  std::string rankedUserId;

  FIELDS(PlayerData, (BaseUserData), LastUpdateRankingTime, battleDeck, ownTroops, rankedUserId)
};

}  // namespace brontel
