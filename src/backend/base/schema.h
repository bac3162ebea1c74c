#pragma once

#include <functional>

namespace backend {

class Database;

// Gives a new database its tables and then calls `fill`, all in one transaction. Leaves a made one alone.
void EnsureSchema(Database& database, const std::function<void()>& fill);

// Whether this version of the back end knows the database's schema, or can make it.
bool IsSchemaKnown(Database& database);

// The statements that make the tables.
const char* SchemaScript();

}  // namespace backend
