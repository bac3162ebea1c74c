#pragma once

#include <string>
#include <vector>

#include "game/model/profiles/firestore.h"

namespace brontel::CloudFunctions {

// A recorded match to play against: the server's choice, or else one stored at exactly this Elo. Null after any
// failure, which includes a record that cannot be played; its player is then excepted from later searches too.
Task<MatchProfilePtr> FindOpponentBattle(int elo, float delta, int winStreak, std::vector<std::string> excepts);

}  // namespace brontel::CloudFunctions
