#pragma once

#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "game/model/config/match_profile_data.h"

namespace brontel {

struct ProfilesConfig {
  struct ProfileUI {
    Sprite icon;

    FIELDS(ProfileUI, (), icon)
  };

  // The opponent of the user's first match.
  struct BotProfileConfig {
    std::string Name;
    int IconId = 0;
    bool IsRandomName = false;
    bool IsRandomIconId = false;
    MatchProfileData MatchData{.BattleDeck = MatchProfileData::DefaultDeck()};

    FIELDS(BotProfileConfig, (), Name, IconId, IsRandomName, IsRandomIconId, MatchData)
  };

  // Seconds between refreshes of the user's rank.
  int autoUpdateInterval = 120;
  // A match with fewer picks is not kept as a record.
  int minMatchActionLength = 18;
  int MinNameLength = 4;
  int MaxNameLength = 16;
  BotProfileConfig botProfileConfig;
  // A profile's IconId is a place in this list.
  std::vector<ProfileUI> profileUIList;

  FIELDS(ProfilesConfig, (), autoUpdateInterval, minMatchActionLength, MinNameLength, MaxNameLength, botProfileConfig,
         profileUIList)
};

}  // namespace brontel
