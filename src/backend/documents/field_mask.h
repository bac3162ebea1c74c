#pragma once

#include "backend/base/json.h"

namespace backend {

// Copies the field at each dotted path ("Items.`17`.quantity") from `update` into `fields`, or deletes it there if the
// update lacks it. A parent that is missing or no map becomes a map. Throws a Refusal for a malformed path.
void ApplyMask(Json& fields, const Json& update, const Json& fieldPaths);

}  // namespace backend
