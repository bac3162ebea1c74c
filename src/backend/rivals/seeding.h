#pragma once

#include "backend/base/calendar.h"
#include "backend/rivals/roster.h"

namespace backend {

class Database;

// Gives each rival a profile, a recorded match and a leaderboard row. To be called inside a transaction.
void SeedRivals(Database& database, const Roster& roster, const Calendar& calendar, Timestamp now);

// As many of the roster's rivals as asked for, spread evenly over its range from the weakest to the strongest.
Roster FewerRivals(Roster roster, std::size_t count);

// Takes away whatever SeedRivals gave, from a database of any age, and says how many rivals it took: their profiles,
// recorded matches, scores and names, whoever wrote them last. To be called inside a transaction.
int RemoveSeededRivals(Database& database, const Calendar& calendar);

}  // namespace backend
