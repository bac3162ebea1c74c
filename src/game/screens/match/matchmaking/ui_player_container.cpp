/*
 * Puts a picture and a name on a plate. The overload that takes a profile also stores an index,
 * which the matchmaking roll reads back to continue its sequence after a wrap.
 */
#include "game/screens/match/matchmaking/ui_player_container.h"

#include "game/model/config/game_config.h"

namespace brontel {

void UIPlayerContainer::SetPlayerProfile(int index, const UserProfileData& profile, const Sprite& picture) {
  profileIndex = index;
  SetPlayerProfile(picture ? picture : GameConfig::Ins()->GetIconSprite(profile.IconId), profile.UserName);
}

void UIPlayerContainer::SetPlayerProfile(const Sprite& picture, const std::string& name) const {
  playerIcon->sprite = picture;
  playerNameText->SetText(name);
}

}  // namespace brontel
