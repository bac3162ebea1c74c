/*
 * Maps player profiles and recorded matches to cloud documents and back. Profiles lie in one
 * collection under the user's id, while matches lie in one list per Elo, so a match is found again
 * only through both its Elo and its id. Reads take the id from the document rather than from its
 * fields. When a search for matches comes up empty, it goes on to find or create a user, builds a
 * record from that profile and stores it.
 */
#include "game/model/profiles/firestore.h"

#include "platform/cloud/documents.h"
#include "platform/device/app_info.h"

namespace brontel::Firestore {
namespace {

namespace Documents = platform::Documents;

constexpr bool kDevelopment = platform::AppInfo::kIsDevelopmentBuild;
constexpr const char* userProfileKey = kDevelopment ? "User-Profiles-dev" : "User-Profiles";
constexpr const char* matchProfileKey = kDevelopment ? "Actions-Battle-dev" : "Actions-Battle";
constexpr int kHighestRecordedElo = 9999;
constexpr int kTopListLength = 100;
constexpr int kUnreadableProfilesAllowed = 8;

std::string ProfilePath(const std::string& userId) { return fmt::format("{}/{}", userProfileKey, CheckedId(userId)); }

// Takes a number or a string, since FindMatchProfileAction names its bucket by text. Elo 1200
// gives a path that ends in "/1200/list".
std::string BucketPath(const auto& elo) { return fmt::format("{}/{}/list", matchProfileKey, elo); }

UserProfilePtr ReadProfile(const platform::Document& document) {
  auto profile = std::make_shared<UserProfileData>(FromTree<UserProfileData>(document.fields));
  // This replaces whatever the Id field held; a newly created document has a null there until the
  // following merge.
  profile->Id = document.id;
  return profile;
}

MatchProfilePtr ReadMatch(const platform::Document& document) {
  auto record = std::make_shared<MatchProfileData>(FromTree<MatchProfileData>(document.fields));
  record->id = document.id;
  return record;
}

template <class Record>
std::vector<Record> ReadAll(const std::vector<platform::Document>& documents,
                            Record (*read)(const platform::Document&)) {
  std::vector<Record> records;
  for (const platform::Document& document : documents) {
    try {
      records.push_back(read(document));
    } catch (const DataError& error) {
      LogWarning("Skipped a cloud document that cannot be read: {}", error.what());
    }
  }
  return records;
}

// The profile is taken by value because SaveUserProfileData does not wait, and the caller's object
// may change or be gone before the merge ends.
Task<> MergeProfile(UserProfileData profile) {
  try {
    // ProfilePath is called inside the try, so an unusable id is logged like a failed write.
    co_await Documents::Merge(ProfilePath(profile.Id), ToTree(profile));
    LogInfo("User profile data saved successfully.");
  } catch (const std::exception& error) {
    LogError("Failed to save user profile data. {}", error.what());
  }
}

Task<std::vector<UserProfilePtr>> ListAllProfiles(std::vector<platform::Ordering> order, std::optional<int> limit) {
  auto profiles = ReadAll(co_await Documents::List(userProfileKey, order, limit), ReadProfile);
  LogInfo("Get all ({}) user profile data.", profiles.size());
  co_return profiles;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) { return std::ranges::count(ids, id) > 0; }

// The first profile in range in the store's order that is not excepted. Enough are read that one is left when every
// excepted profile, and a few that cannot be read, are among them.
Task<UserProfilePtr> FindOrInventUser(int start, int end, std::vector<std::string> excepts) {
  // With 3 excepted ids, 11 profiles are requested.
  const int enough = static_cast<int>(excepts.size()) + kUnreadableProfilesAllowed;
  const auto inRange = co_await Documents::List(userProfileKey, {}, enough, platform::Range{"Elo", start, end});
  for (const UserProfilePtr& user : ReadAll(inRange, ReadProfile)) {
    if (user->Elo >= start && user->Elo <= end && !Contains(excepts, user->Id)) co_return user;
  }
  LogInfo("NOT found any suitable user. Creating new user.");
  UserProfilePtr user = co_await CreateUserProfileData(std::nullopt);
  // The middle of the range keeps the new user inside it: 1000 to 1003 gives 1001, rounded towards
  // the start. The profile was stored with its initial Elo, so it is merged once more.
  user->Elo = std::midpoint(start, end);
  SaveUserProfileData(*user);
  co_return user;
}

}  // namespace

const std::string& CheckedId(const std::string& id) {
  // A slash would add a level to the path, and dots could step out of it. The test for two dots is
  // broad: "a..b" is refused as well.
  if (id.empty() || id == "." || id.find('/') != std::string::npos || id.find("..") != std::string::npos) {
    throw DataError("This is no id of a document");
  }
  // This is the caller's own string, so the result of a call with a temporary must not be kept
  // beyond the full expression.
  return id;  // NOLINT(bugprone-return-const-ref-from-parameter): callers use it within the expression.
}

void SaveUserProfileData(const UserProfileData& profile) { MergeProfile(profile); }

Task<UserProfilePtr> CreateUserProfileData(std::optional<std::string> userId, Ref<const PlayerData> troops,
                                           std::optional<int> iconId) {
  auto profile = std::make_shared<UserProfileData>();
  if (troops) {
    profile->SetOwnTroops(troops->ownTroops);
    profile->SetBattleDeck(troops->battleDeck);
  }
  if (iconId) profile->IconId = *iconId;
  DataTree fields = ToTree(*profile);
  // An automatic id is not known until the document exists. Id is therefore written as null first,
  // then filled in by the merge at the end, which is not awaited.
  fields.Set("Id", nullptr);
  if (userId) {
    co_await Documents::Set(ProfilePath(*userId), fields);
    profile->Id = *userId;
    LogInfo("User profile data created with specific id successfully.");
  } else {
    profile->Id = co_await Documents::Add(userProfileKey, fields);
    LogInfo("User profile data created successfully.");
  }
  SaveUserProfileData(*profile);
  co_return profile;
}

Task<UserProfilePtr> GetUserProfileData(std::string userId, Ref<const PlayerData> troopsIfNew,
                                        std::optional<int> iconIfNew) {
  // An empty id skips the lookup and leads to a new profile under an automatic id. A given id that
  // has no document is used for the new one.
  if (!userId.empty()) {
    if (const auto fields = co_await Documents::Get(ProfilePath(userId))) {
      LogInfo("User profile data found.");
      co_return ReadProfile({userId, *fields});
    }
  }
  LogInfo("User profile data NOT found. Creating new user profile.");
  co_return co_await CreateUserProfileData(userId.empty() ? std::nullopt : std::optional(userId), troopsIfNew,
                                           iconIfNew);
}

Task<std::vector<UserProfilePtr>> GetAllUserProfileData() { return ListAllProfiles({}, std::nullopt); }

Task<std::vector<UserProfilePtr>> GetAllUserProfileDataWithOrder() {
  // Between equal scores the one reached earlier stands higher: of two players at 1500, the one
  // with the older LastEloUpdate comes first.
  return ListAllProfiles({{.field = "Elo", .descending = true}, {.field = "LastEloUpdate"}}, kTopListLength);
}

Task<std::vector<UserProfilePtr>> GetRecentUserProfileData(int amount) {
  auto profiles = ReadAll(co_await Documents::List(userProfileKey, {{.field = "LastEloUpdate"}}, amount), ReadProfile);
  LogInfo("Get ({}) recent user profile data.", profiles.size());
  co_return profiles;
}

Task<> AddNewFieldToAllUserProfile(std::string fieldName, DataTree value) {
  for (const platform::Document& document : co_await Documents::List(userProfileKey)) {
    // Documents are merged one after another, leaving their other fields alone. A failure midway
    // ends the run with the earlier profiles already changed.
    co_await Documents::Merge(ProfilePath(document.id), DataTree::MakeMap({{fieldName, value}}));
  }
}

Task<std::optional<std::string>> SaveMatchProfileData(MatchProfileData record) {
  // Elo 9999 is still stored; 10000 is not.
  if (record.Elo > kHighestRecordedElo) co_return std::nullopt;
  co_return co_await Documents::Add(BucketPath(record.Elo), ToTree(record));
}

void RemoveMatchProfileData(const MatchProfileData& record) {
  try {
    // The path is rebuilt from the record, so its Elo must still be the one it was stored under.
    // The catch covers an id refused by CheckedId.
    Documents::Delete(BucketPath(record.Elo) + "/" + CheckedId(record.id));
  } catch (const DataError& error) {
    LogWarning("A recorded match was not removed: {}", error.what());
  }
}

Task<MatchProfilePtr> FindMatchProfileAction(std::string bucket, std::string recordId) {
  // Both parts come from the caller as text and go into the path, so both are checked.
  const auto fields = co_await Documents::Get(BucketPath(CheckedId(bucket)) + "/" + CheckedId(recordId));
  co_return fields ? ReadMatch({"", *fields}) : nullptr;
}

Task<std::vector<MatchProfilePtr>> GetAllMatchProfileDataInRange(int start, int end, std::vector<std::string> excepts) {
  std::vector<MatchProfilePtr> records;
  // The counter is wider than int, so it can step past an end at the largest int. Each Elo costs
  // one query, awaited in turn: 1200 to 1210 makes 11.
  for (std::int64_t elo = start; elo <= end; ++elo) {
    for (const MatchProfilePtr& record : ReadAll(co_await Documents::List(BucketPath(elo)), ReadMatch)) {
      if (!Contains(excepts, record->UserId)) records.push_back(record);
    }
  }
  if (records.empty()) {
    LogInfo("NOT found any suitable match profiles.");
    const UserProfilePtr user = co_await FindOrInventUser(start, end, excepts);
    LogInfo("Creating new empty match profile.");
    // The record takes the user's Elo, which lies within the range, so a later search there can
    // find it.
    const auto record = std::make_shared<MatchProfileData>(user->NewMatchProfile());
    const auto id = co_await SaveMatchProfileData(*record);
    // This is reached when the user's Elo is above the highest recorded one. Throwing keeps the
    // promise that a returned list has an entry.
    if (!id) throw NullReferenceError("No match can be recorded at this Elo");
    record->id = *id;
    records.push_back(record);
  }
  LogInfo("Found ({}) suitable match profiles.", records.size());
  co_return records;
}

}  // namespace brontel::Firestore
