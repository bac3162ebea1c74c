#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/profiles/user_profile_data.h"

namespace brontel {

using UserProfilePtr = std::shared_ptr<UserProfileData>;
using MatchProfilePtr = std::shared_ptr<MatchProfileData>;

// The game's two cloud collections: the players' profiles, and their recorded matches by Elo. A task fails with the
// store's error, and with DataError for an id that is no single name. Lists leave out documents that cannot be read.
namespace Firestore {

// Merges, and only logs how that went.
void SaveUserProfileData(const UserProfileData& profile);
// Under an automatic id when none is given. With `troops` the profile starts with those, not with the default ones.
Task<UserProfilePtr> CreateUserProfileData(std::optional<std::string> userId, Ref<const PlayerData> troops = {},
                                           std::optional<int> iconId = std::nullopt);
// Creates the profile if it is missing.
Task<UserProfilePtr> GetUserProfileData(std::string userId, Ref<const PlayerData> troopsIfNew = {},
                                        std::optional<int> iconIfNew = std::nullopt);
Task<std::vector<UserProfilePtr>> GetAllUserProfileData();
// The best hundred.
Task<std::vector<UserProfilePtr>> GetAllUserProfileDataWithOrder();
// Those whose Elo has stood the longest come first.
Task<std::vector<UserProfilePtr>> GetRecentUserProfileData(int amount);
Task<> AddNewFieldToAllUserProfile(std::string fieldName, DataTree value);

// The new document's id; nothing, and no write, for an Elo above 9999.
Task<std::optional<std::string>> SaveMatchProfileData(MatchProfileData record);
void RemoveMatchProfileData(const MatchProfileData& record);
// Null if there is no such record. Its `id` is left empty.
Task<MatchProfilePtr> FindMatchProfileAction(std::string bucket, std::string recordId);
// Never empty: where no other player has a record at these Elos, one without picks is made up and stored.
Task<std::vector<MatchProfilePtr>> GetAllMatchProfileDataInRange(int start, int end, std::vector<std::string> excepts);

// Throws DataError for an id that would lead to another document than the one it names.
const std::string& CheckedId(const std::string& id);

}  // namespace Firestore
}  // namespace brontel
