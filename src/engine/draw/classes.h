#pragma once

namespace engine {

void RegisterDrawClasses();

}  // namespace engine
