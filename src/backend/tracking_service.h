#pragma once

#include "backend/http.h"

namespace backend {

class Database;
struct Call;

// Keeps the newest events in the table tracked_events. The call's path is the event's name.
HttpResponse ServeTracking(Database& database, const Call& call);

}  // namespace backend
