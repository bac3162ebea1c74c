#pragma once

#include <string_view>
#include <vector>

#include "backend/http.h"

namespace backend {

// Throws a Refusal for a request whose body could be measured in two ways, since a proxy in front might measure it
// otherwise than the server and take the rest for a request of its own. Also for one that announces more than a body
// may hold, so that it is answered before any of that is sent.
void CheckFraming(const HttpFields& headers);

// Every item of every header of that name in any letter case, as a list "a, b" is the same as two headers.
std::vector<std::string_view> HeaderItems(const HttpFields& headers, std::string_view name);

}  // namespace backend
