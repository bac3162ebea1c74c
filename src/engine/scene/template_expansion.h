#pragma once

#include "engine/data/data_tree.h"

namespace engine {

// Resolves `extends`, `with`, `params` and overrides by path in a node's description, all the way down.
DataTree ExpandTemplates(const DataTree& description);

}  // namespace engine
