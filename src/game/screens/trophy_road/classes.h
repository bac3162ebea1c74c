#pragma once

namespace brontel {

void RegisterTrophyRoadClasses();

}  // namespace brontel
