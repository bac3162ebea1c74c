/*
 * Finds a recorded match to play against by asking a cloud function first and the Firestore
 * collections second. The answer is then checked for usable ids and a deck of known troops. Users
 * whose records fail are kept in refusedUsers, which FindOpponentBattle adds to the exceptions of
 * each search.
 */
#include "game/model/profiles/cloud_functions.h"

#include <deque>

#include "game/model/config/game_config.h"
#include "platform/cloud/functions.h"

namespace brontel::CloudFunctions {
namespace {

constexpr const char* findOpponentFunction = "zarovuvod-findopponent";
constexpr std::size_t kMaxRefusedUsers = 10;

// Without this, one broken record could be the answer to every search.
const WorldLocal<std::deque<std::string>> refusedUsers;

void Refuse(std::string userId) {
  refusedUsers->push_back(std::move(userId));
  // The list holds ten users; an eleventh pushes out the oldest, who can then be found again.
  if (refusedUsers->size() > kMaxRefusedUsers) refusedUsers->pop_front();
}

void CheckPlayable(const MatchProfileData& record) {
  try {
    Firestore::CheckedId(record.id);
    // A record may lack a user, but a user id that is present must be usable as a document id.
    if (!record.UserId.empty()) Firestore::CheckedId(record.UserId);
    const auto isKnown = [](const auto& troop) { return GameConfig::Ins()->GetTroopConfig(troop.Id) != nullptr; };
    if (record.BattleDeck.empty() || !std::ranges::all_of(record.BattleDeck, isKnown))
      throw DataError("Unplayable deck");
  } catch (const DataError&) {
    Refuse(record.UserId);
    throw;
  }
}

MatchProfilePtr ReadReply(const DataTree& reply) {
  const DataTree fields = ParseJson(reply.AsText());
  auto record = std::make_shared<MatchProfileData>();
  try {
    ReadInto(fields, *record);
  } catch (const DataError&) {
    // The record is not filled in reliably when reading fails, so the user is taken from the raw
    // fields.
    Refuse(fields["UserId"].AsText());
    throw;
  }
  record->id = fields.At("id").AsText();
  LogInfo("Found suitable match profile with Could Function.");
  return record;
}

Task<MatchProfilePtr> Search(int elo, float delta, int winStreak, std::vector<std::string> excepts) {
  const DataTree reply = co_await platform::Functions::Call(
      findOpponentFunction,
      DataTree::MakeMap({{"elo", elo}, {"delta", delta}, {"winStreak", winStreak}, {"excepts", ToTree(excepts)}}));
  if (!reply.IsNull()) co_return ReadReply(reply);
  LogInfo("NOT found suitable opponent battle. Calling find opponent battle from Firestore.");
  // Taking the front relies on the list never being empty: the call makes up a record or throws.
  // At Elo 10000 with no stored record it throws, and the caller gets null.
  co_return (co_await Firestore::GetAllMatchProfileDataInRange(elo, elo, excepts)).front();
}

}  // namespace

Task<MatchProfilePtr> FindOpponentBattle(int elo, float delta, int winStreak, std::vector<std::string> excepts) {
  excepts.insert(excepts.end(), refusedUsers->begin(), refusedUsers->end());
  try {
    MatchProfilePtr record = co_await Search(elo, delta, winStreak, excepts);
    CheckPlayable(*record);
    // A power of 0 is treated as not yet calculated. The save is awaited within the try, so its
    // failure also yields null.
    if (record->DeckPower == 0) {
      record->CalculateDeckPower();
      co_await Firestore::SaveMatchProfileData(*record);
    }
    co_return record;
  } catch (const std::exception&) {
    LogWarning("ERROR when find opponent battle.");
    co_return nullptr;
  }
}

}  // namespace brontel::CloudFunctions
