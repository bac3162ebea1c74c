#pragma once

#include "backend/http.h"

namespace backend {

// Throws a Refusal for a request whose body could be measured in two ways, since a proxy in front might measure it
// otherwise than the server and take the rest for a request of its own. Also for one that announces more than a body
// may hold, so that it is answered before any of that is sent.
void CheckFraming(const HttpFields& headers);

}  // namespace backend
