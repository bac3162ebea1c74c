#pragma once

namespace brontel {

void RegisterMatchScreenClasses();

}  // namespace brontel
