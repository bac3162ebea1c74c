#pragma once

namespace brontel {

void RegisterScreensClasses();

}  // namespace brontel
