#pragma once

namespace brontel {

void RegisterModelClasses();

}  // namespace brontel
