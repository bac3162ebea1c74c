#pragma once

namespace korvel {

void RegisterMonetisationClasses();

}  // namespace korvel
