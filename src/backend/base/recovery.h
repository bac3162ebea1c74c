#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Database;

// Looks a database file over before it is used. If it is damaged, it and its write-ahead log are renamed, so that a new
// one can take their place, and the name under which they are kept is given.
//
// The file must have the tables that one of `schemas` makes, unless it has none yet; `isSound` may judge their
// contents. Trouble that is not the file's fault, such as a full disk, throws DatabaseError.
std::optional<std::filesystem::path> SetAsideIfDamaged(const std::filesystem::path& file,
                                                       const std::vector<std::string>& schemas,
                                                       const std::function<bool(Database&)>& isSound = {});

// Damage in a write-ahead log hides all that follows it, and SQLite, opening the database, drops that silently. If a
// committed transaction would be lost so, a copy of the whole log is kept before SQLite recovers what comes before the
// damage, and its name is given. Throws std::system_error if no copy can be made.
std::optional<std::filesystem::path> KeepDamagedLog(const std::filesystem::path& file);

}  // namespace backend
