#pragma once

#include "engine/data/fields.h"

namespace brontel {

// What the leaderboard keeps about a player besides name and score, as JSON.
struct PlayerMetaData {
  int IconId = 0;

  FIELDS(PlayerMetaData, (), IconId)
};

}  // namespace brontel
