#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace backend {

class Database;

// Gives a new database its tables and then calls `fill`, all in one transaction. Brings one made by an earlier version
// up to date, and leaves a current one alone. Gives the version that it found, 0 for a new database.
std::int64_t EnsureSchema(Database& database, const std::function<void()>& fill);

// Whether this version of the back end knows the database's schema, or can make it.
bool IsSchemaKnown(Database& database);

// For each version that can still be brought up to date, oldest first, the statements that make its tables.
std::vector<std::string> SchemaScripts();

// For a database whose scores were written by other means than a ScoreTable. To be called inside a transaction.
void CountScoreBandsAnew(Database& database);

}  // namespace backend
