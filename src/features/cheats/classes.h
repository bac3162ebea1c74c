#pragma once

namespace korvel {

void RegisterCheatClasses();

}  // namespace korvel
