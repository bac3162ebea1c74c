#pragma once

#include <string>
#include <vector>

#include "game/model/profiles/player_data.h"

namespace brontel {

// The public face of a player. The field names are those of its cloud document.
struct UserProfileData {
  // A new player's: it draws a name and an icon.
  UserProfileData();
  // All empty.
  explicit UserProfileData(int version) : Version(version) {}

  void SetOwnTroops(const std::vector<PlayerData::TroopSaveData>& troops);
  void SetBattleDeck(const std::vector<PlayerData::TroopSaveData>& troops);
  void AddToBlackList(std::string userId);
  // A record of this player with this deck, and no picks yet.
  MatchProfileData NewMatchProfile() const;

  // Empty until the profile is in the store.
  std::string Id;
  std::string UserName;
  int IconId = 0;
  int Elo = 0;
  int Diamond = 0;
  // Negative for losses in a row.
  int WinStreak = 0;
  // All wins less all losses.
  int WinStreakSearch = 0;
  int Version = 1;
  std::vector<MatchProfileData::IngameTroopData> OwnTroops;
  std::vector<MatchProfileData::IngameTroopData> BattleDeck;
  // The latest opponents, oldest first.
  std::vector<std::string> BlackList;
  // UTC.
  DateTime LastEloUpdate = DateTime::FromUnix({});

  FIELDS(UserProfileData, (), Id, UserName, IconId, Elo, Diamond, WinStreak, WinStreakSearch, Version, OwnTroops,
         BattleDeck, BlackList, LastEloUpdate)
};

}  // namespace brontel
