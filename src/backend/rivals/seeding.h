#pragma once

#include "backend/base/calendar.h"
#include "backend/rivals/roster.h"

namespace backend {

class Database;

// Gives each rival a profile, a recorded match and a leaderboard row. To be called inside a transaction.
void SeedRivals(Database& database, const Roster& roster, const Calendar& calendar, Timestamp now);

}  // namespace backend
