#pragma once

namespace engine {

void RegisterControlClasses();

}  // namespace engine
