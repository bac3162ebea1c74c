#pragma once

#include "game/model/config/match_profile_data.h"

// What a finished match leaves behind.
namespace brontel::MatchOutcome {

// The diamonds, trophies and card fragments that the lobby will collect.
void SetPendingRewards(bool isWin, int survivorBonus);

// Updates the user's streak and black list, and keeps the winner's picks as an opponent for others. It ends normally
// even when the cloud fails.
Task<> Record(bool isWin, MatchProfileData ownRecord, MatchProfileData opponentRecord);

}  // namespace brontel::MatchOutcome
