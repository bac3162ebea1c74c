#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/data/data_tree.h"

namespace platform::Functions {

// Calls a server function. The result of the game's own functions is a text that holds JSON, or null.
// Ends in a later frame, and fails with a CloudError.
engine::Task<engine::DataTree> Call(std::string name, engine::DataTree data = {});

}  // namespace platform::Functions
