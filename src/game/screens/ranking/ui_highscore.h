#pragma once

#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "game/model/profiles/user_profile_data.h"

namespace brontel {

// One place on the podium.
class UIHighscore : public Component {
 public:
  // Without an icon, the profile's own.
  void SetPlayerProfile(const UserProfileData& profile, const Sprite& icon = {}) const;
  void SetPlayerProfile(const Sprite& icon, const std::string& name, int elo) const;

 private:
  Ref<Label> playerNameText;
  Ref<Image> playerIcon;
  Ref<Label> playerTrophyText;

  FIELDS(UIHighscore, (Component), playerNameText, playerIcon, playerTrophyText)
};

}  // namespace brontel
