#pragma once

namespace korvel {

void RegisterCoreClasses();

}  // namespace korvel
