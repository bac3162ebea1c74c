#pragma once

#include "engine/data/data_tree.h"

namespace korvel {

// The figures of the game that scripts check. What does not exist yet is left out, and nothing is brought into
// being by the asking.
engine::DataTree ReportState();

}  // namespace korvel
