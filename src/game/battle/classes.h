#pragma once

namespace brontel {

void RegisterBattleClasses();

}  // namespace brontel
