#pragma once

#include <string>

#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "game/model/profiles/user_profile_data.h"

namespace brontel {

// A player's name and icon.
class UIPlayerContainer : public Component {
 public:
  // Without a picture, the profile's own icon.
  void SetPlayerProfile(int index, const UserProfileData& profile, const Sprite& picture = {});
  void SetPlayerProfile(const Sprite& picture, const std::string& name) const;
  int GetPlayerProfileIndex() const { return profileIndex; }

 private:
  Ref<Label> playerNameText;
  Ref<Image> playerIcon;
  int profileIndex = 0;

  FIELDS(UIPlayerContainer, (Component), playerNameText, playerIcon)
};

}  // namespace brontel
