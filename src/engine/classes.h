#pragma once

namespace engine {

void RegisterEngineClasses();

}  // namespace engine
