/*
 * Registers the engine's classes under their names, calling the registration function of each
 * group and adding the physics and skeleton classes directly.
 */
#include "engine/classes.h"

#include "engine/controls/classes.h"
#include "engine/draw/classes.h"
#include "engine/flow/classes.h"
#include "engine/layout/classes.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_queries.h"
#include "engine/scene/scene_event.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

void RegisterEngineClasses() {
  RegisterNodeOperations();
  RegisterDrawClasses();
  RegisterLayoutClasses();
  RegisterControlClasses();
  RegisterFlowClasses();
  // The string is the name by which a class is made, so it must stay in step with whatever uses
  // that name.
  RegisterClass<Body>("Body");
  RegisterClass<BoxCollider>("BoxCollider");
  RegisterClass<BoxCollider3D>("BoxCollider3D");
  RegisterClass<CircleCollider>("CircleCollider");
  RegisterClass<Skeleton>("Skeleton");
}

}  // namespace engine
