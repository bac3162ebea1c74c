#pragma once

namespace korvel {

void RegisterTutorialClasses();

}  // namespace korvel
