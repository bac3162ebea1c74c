#pragma once

namespace korvel {

void RegisterUiClasses();

}  // namespace korvel
