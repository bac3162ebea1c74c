#include "engine/classes.h"

#include "engine/draw/classes.h"
#include "engine/scene/scene_event.h"

namespace engine {

void RegisterEngineClasses() { RegisterNodeOperations();
  RegisterDrawClasses(); }

}  // namespace engine
