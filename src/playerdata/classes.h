#pragma once

namespace korvel {

void RegisterPlayerDataClasses();

}  // namespace korvel
