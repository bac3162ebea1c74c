#pragma once

namespace korvel {

void RegisterFacadesClasses();

}  // namespace korvel
