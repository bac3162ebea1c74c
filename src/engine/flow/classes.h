#pragma once

namespace engine {

void RegisterFlowClasses();

}  // namespace engine
