#pragma once

#include <string_view>

#include "backend/http.h"

namespace backend {

class Database;
struct Call;

// Get, list, :batchGet, :commit and :runQuery. The call's path is what follows ".../documents".
HttpResponse ServeDocuments(Database& database, const Call& call, std::string_view caller);

}  // namespace backend
