#pragma once

namespace korvel {

void RegisterEconomyClasses();

}  // namespace korvel
