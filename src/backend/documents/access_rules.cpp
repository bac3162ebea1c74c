#include "backend/documents/access_rules.h"

#include "backend/accounts/account_table.h"
#include "backend/base/refusal.h"

namespace backend {
namespace {

// A development build of the game keeps its profiles and matches apart, under the same rules.
bool IsUnder(const Path& path, std::string_view collection) {
  const std::string& first = path.Steps().front();
  return first == collection || first == std::string(collection) + "-dev";
}

bool IsProfile(const Path& path) { return IsUnder(path, kProfilesCollection) && path.Steps().size() <= 2; }

bool IsRecordedMatch(const Path& path) { return IsUnder(path, kMatchesCollection) && path.MatchBucket(); }

bool IsOwnUserData(const Path& path, std::string_view caller) {
  const auto& steps = path.Steps();
  return steps.size() >= 2 && steps[0] == kUsersCollection && steps[1] == caller;
}

void Require(bool allowed) {
  if (!allowed) throw Refusal(Status::Forbidden, "Missing or insufficient permissions.");
}

}  // namespace

void RequireReadAccess(const Path& path, std::string_view caller) {
  Require(IsOwnUserData(path, caller) || IsProfile(path) || IsRecordedMatch(path));
}

// The game itself makes the profiles of opponents that have none, and replaces and removes other players' matches.
void RequireWriteAccess(Database& database, const Path& document, bool exists, std::string_view caller) {
  if (IsProfile(document)) {
    Require(document.Id() == caller || !exists || !FindAccount(database, document.Id()));
  } else {
    Require(IsOwnUserData(document, caller) || IsRecordedMatch(document));
  }
}

}  // namespace backend
