/*
 * Checks a name's length against the configured limits, both of which are themselves allowed. With
 * limits 3 and 12, lengths 3 and 12 fit, and an emoji outside the basic plane counts as 2.
 */
#include "game/model/profiles/user_name.h"

#include "engine/text/utf8.h"
#include "game/model/config/game_config.h"

namespace brontel {

UserNameCheck CheckUserName(std::string_view name) {
  const ProfilesConfig& config = GameConfig::Ins()->profilesConfig;
  const int length = Utf16Length(name);
  if (length < config.MinNameLength) return UserNameCheck::TooShort;
  return length > config.MaxNameLength ? UserNameCheck::TooLong : UserNameCheck::Fits;
}

}  // namespace brontel
