#pragma once

#include <string_view>

#include "backend/documents/path.h"

// Who may do what with documents. Both throw a Refusal, status 403. The caller is a signed-in account.
namespace backend {

class Database;

// For a document or a collection.
void RequireReadAccess(const Path& path, std::string_view caller);
// Inside a transaction.
void RequireWriteAccess(Database& database, const Path& document, bool exists, std::string_view caller);

}  // namespace backend
