/*
 * Fills a new player's profile with starting values and turns a profile into a match record.
 * Troops are held here by id but in PlayerData by class, so InGame converts them on the way in.
 */
#include "game/model/profiles/user_profile_data.h"

#include "content/definitions/user_property_asset.h"
#include "core/text/fake_name.h"
#include "game/model/config/game_config.h"
#include "game/model/diamonds.h"

namespace brontel {
namespace {

constexpr std::size_t kBlackListLength = 10;

std::vector<MatchProfileData::IngameTroopData> InGame(const std::vector<PlayerData::TroopSaveData>& troops) {
  std::vector<MatchProfileData::IngameTroopData> converted;
  for (const auto& [troopClass, level] : troops) converted.push_back({TroopIdOf(troopClass), level});
  return converted;
}

}  // namespace

// Name and icon are drawn anew at each construction, so two default profiles generally differ. The
// game config and the property definitions, with a stat named "Elo", must be available by then.
UserProfileData::UserProfileData()
    : UserName(FakeName::RandomName()),
      IconId(Chance().Int(0, static_cast<int>(GameConfig::Ins()->profilesConfig.profileUIList.size()))),
      Elo(UserPropertyAsset::Ins()->FindStat("Elo")->initValue.AsInt()),
      Diamond(static_cast<int>(Diamonds().Definition()->initialValue)),
      OwnTroops(InGame(PlayerData::DefaultTroops())),
      BattleDeck(InGame(PlayerData::DefaultDeck())) {}

void UserProfileData::SetOwnTroops(const std::vector<PlayerData::TroopSaveData>& troops) { OwnTroops = InGame(troops); }

void UserProfileData::SetBattleDeck(const std::vector<PlayerData::TroopSaveData>& troops) {
  BattleDeck = InGame(troops);
}

void UserProfileData::AddToBlackList(std::string userId) {
  BlackList.push_back(std::move(userId));
  // The newest ten stay. An eleventh entry removes the first one; a list that was already longer,
  // say 14, loses its first four at once.
  if (BlackList.size() > kBlackListLength) BlackList.erase(BlackList.begin(), BlackList.end() - kBlackListLength);
}

MatchProfileData UserProfileData::NewMatchProfile() const {
  // The profile's Id is empty until it is stored, and a record made before that has no user
  // either.
  MatchProfileData record{.UserId = Id, .UserName = UserName, .Elo = Elo};
  record.SetDeck(BattleDeck, true);
  return record;
}

}  // namespace brontel
