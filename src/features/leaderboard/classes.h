#pragma once

namespace korvel {

void RegisterLeaderboardListClasses();

}  // namespace korvel
