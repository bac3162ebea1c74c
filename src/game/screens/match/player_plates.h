#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"

namespace brontel {

// The names and icons of a match's two sides. Index 0 is the user, and any other the opponent.
struct PlayerPlates {
  void SetPlayerName(const std::string& name, int index) const;
  void SetPlayerIcon(int iconId, int index) const;

  Ref<Label> playerName;
  Ref<Label> opponentName;
  Ref<Image> playerIcon;
  Ref<Image> opponentIcon;

  FIELDS(PlayerPlates, (), playerName, opponentName, playerIcon, opponentIcon)
};

}  // namespace brontel
