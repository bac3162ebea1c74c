#include "engine/classes.h"

#include "engine/scene/scene_event.h"

namespace engine {

void RegisterEngineClasses() { RegisterNodeOperations(); }

}  // namespace engine
