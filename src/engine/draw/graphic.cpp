/*
 * Counts a point as hit when the node's rectangle contains it.
 */
#include "engine/draw/graphic.h"

#include "engine/scene/node.h"

namespace engine {

bool Graphic::Hits(Vec2 local) const { return GetNode().LocalRect().Contains(local); }

}  // namespace engine
