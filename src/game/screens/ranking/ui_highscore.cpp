/*
 * Fills one podium place from a whole profile or from its three parts. The first overload settles
 * which icon to use and hands over to the second.
 */
#include "game/screens/ranking/ui_highscore.h"

#include "game/model/config/game_config.h"

namespace brontel {

void UIHighscore::SetPlayerProfile(const UserProfileData& profile, const Sprite& icon) const {
  SetPlayerProfile(icon ? icon : GameConfig::Ins()->GetIconSprite(profile.IconId), profile.UserName, profile.Elo);
}

void UIHighscore::SetPlayerProfile(const Sprite& icon, const std::string& name, int elo) const {
  playerIcon->sprite = icon;
  playerNameText->SetText(name);
  playerTrophyText->SetText(std::to_string(elo));
}

}  // namespace brontel
