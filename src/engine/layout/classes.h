#pragma once

namespace engine {

void RegisterLayoutClasses();

}  // namespace engine
