#pragma once

namespace brontel {

void RegisterRankingClasses();

}  // namespace brontel
