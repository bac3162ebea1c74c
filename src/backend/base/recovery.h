#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace backend {

class Database;

// Looks a database file over before it is used. If it is damaged, it and its write-ahead log are renamed, so that a new
// one can take their place, and the name under which they are kept is given.
//
// `schema` makes the tables that the file must have, unless it has none yet; `isSound` may judge their contents.
// Trouble that is not the file's fault, such as a full disk, throws DatabaseError.
std::optional<std::filesystem::path> SetAsideIfDamaged(const std::filesystem::path& file, const char* schema,
                                                       const std::function<bool(Database&)>& isSound = {});

}  // namespace backend
