/*
 * Fills a database with made-up players and takes them out again. SeedRivals numbers the roster's
 * rivals and writes each one's profile and recorded match as documents, then its Elo as a score.
 * RemoveSeededRivals has no list of what was seeded: it finds the rivals by the shape of their ids
 * in documents, scores and board names, so the ids given and the pattern searched for must stay in
 * step. FewerRivals thins out a roster before it is seeded.
 */
#include "backend/rivals/seeding.h"

#include <fmt/format.h>

#include "backend/base/database.h"
#include "backend/documents/document_table.h"
#include "backend/leaderboard/score_table.h"

namespace backend {
namespace {

constexpr int kRecordVersion = 1;

// Spreads the rivals' last matches over the past days, in an order unrelated to their Elo.
std::chrono::hours TimeSinceLastMatch(int number) { return std::chrono::hours(1 + number * 37 % 101); }

void SetText(Json& fields, const char* name, std::string_view text) { fields[name]["stringValue"] = text; }

// Each value sits under the name of its type, and an integer is written as text: {"Elo":
// {"integerValue": "1200"}}.
void SetInteger(Json& fields, const char* name, int number) { fields[name]["integerValue"] = std::to_string(number); }

// Starts as an array rather than null, so a list that nothing is added to is still stored as an
// empty list.
Json& AddArray(Json& fields, const char* name) { return fields[name]["arrayValue"]["values"] = Json::array(); }

// The reference holds until the next entry is added to the same array, which may move the earlier
// ones. Fill one entry before adding another.
Json& AddMap(Json& array) { return array.emplace_back()["mapValue"]["fields"]; }

void SetTroops(Json& fields, const char* name, const std::vector<RivalTroop>& troops) {
  Json& array = AddArray(fields, name);
  for (const RivalTroop& troop : troops) {
    Json& entry = AddMap(array);
    SetInteger(entry, "Id", troop.id);
    SetInteger(entry, "Level", troop.level);
  }
}

Json CommonFields(const Rival& rival) {
  Json fields;
  SetText(fields, "UserName", rival.name);
  SetInteger(fields, "Elo", rival.elo);
  SetInteger(fields, "Version", kRecordVersion);
  SetTroops(fields, "BattleDeck", rival.deck);
  return fields;
}

Json Profile(const Rival& rival, std::string_view id, Timestamp lastMatch) {
  Json fields = CommonFields(rival);
  SetText(fields, "Id", id);
  SetInteger(fields, "IconId", rival.icon);
  for (const char* name : {"Diamond", "WinStreak", "WinStreakSearch"}) SetInteger(fields, name, 0);
  SetTroops(fields, "OwnTroops", rival.deck);
  AddArray(fields, "BlackList");
  fields["LastEloUpdate"]["timestampValue"] = FormatTimestamp(lastMatch);
  return fields;
}

Json RecordedMatch(const Rival& rival, std::string_view id) {
  Json fields = CommonFields(rival);
  SetText(fields, "UserId", id);
  SetInteger(fields, "DeckPower", rival.deckPower);
  Json& actions = AddArray(fields, "Actions");
  for (const RivalPick& pick : rival.picks) {
    Json& action = AddMap(actions);
    SetInteger(action, "Round", pick.round);
    // The action is already in the array, so turns count from 1, and they run on through all
    // rounds.
    SetInteger(action, "Turn", static_cast<int>(actions.size()));
    SetInteger(action, "CardType", pick.cardType);
    SetInteger(action, "TroopId", pick.troopId);
    SetInteger(action, "TroopLevel", pick.troopLevel);
  }
  return fields;
}

// The ids that SeedRivals gives, which no account has.
constexpr std::string_view kRivalIds =
    "SELECT id AS user FROM documents WHERE collection = ?1 AND id GLOB 'rival-[0-9]*' "
    "UNION SELECT match_user FROM documents WHERE match_user GLOB 'rival-[0-9]*' "
    "UNION SELECT user FROM scores WHERE user GLOB 'rival-[0-9]*' "
    "UNION SELECT user FROM board_players WHERE user GLOB 'rival-[0-9]*'";

}  // namespace

void SeedRivals(Database& database, const Roster& roster, const Calendar& calendar, Timestamp now) {
  ScoreTable scores(database, calendar);
  int number = 0;
  for (const Rival& rival : roster.rivals) {
    // Three digits at least: rival-001, and rival-1000 after rival-999. Both match the pattern in
    // kRivalIds.
    const std::string id = fmt::format("rival-{:03}", ++number);
    // The last match lies between 1 and 101 hours back: rival 1 gets 38 hours, rival 2 gets 75 and
    // rival 3 gets 11.
    SaveDocument(database, Path::Parse(kProfilesCollection).Child(id),
                 Profile(rival, id, now - TimeSinceLastMatch(number)), now, /*writer=*/"");
    // Matches are filed under the Elo they were played at, with the rival's id as the document's
    // name.
    SaveDocument(database, Path::Parse(fmt::format("{}/{}/list/{}", kMatchesCollection, rival.elo, id)),
                 RecordedMatch(rival, id), now, /*writer=*/"");
    scores.Report(roster.leaderboard, id, rival.elo, /*overrides=*/true, now);
    scores.Describe(roster.leaderboard, id, rival.name, fmt::format(R"({{"IconId":{}}})", rival.icon));
  }
}

Roster FewerRivals(Roster roster, std::size_t count) {
  const std::size_t all = roster.rivals.size();
  // Past this line count is below the roster's size, so the positions picked below all differ and
  // no rival is moved from twice.
  if (count >= all) return roster;
  std::vector<Rival> kept;
  // Picks by position, so the even spread over strength relies on the roster being in order of
  // Elo. Of 100 rivals, 4 are those at 0, 33, 66 and 99. A single one is the first, as the formula
  // would divide by zero.
  for (std::size_t index = 0; index < count; ++index)
    kept.push_back(std::move(roster.rivals[count == 1 ? 0 : index * (all - 1) / (count - 1)]));
  roster.rivals = std::move(kept);
  return roster;
}

int RemoveSeededRivals(Database& database, const Calendar& calendar) {
  Json rivals = Json::array();
  // An id that an account holds is left alone, even if it looks like a rival's. UNION drops
  // duplicates, so a rival found in several tables counts once.
  Rows ids = database.Query(fmt::format("SELECT user FROM ({}) WHERE user NOT IN (SELECT id FROM accounts)", kRivalIds),
                            kProfilesCollection);
  while (ids.Next()) rivals.push_back(ids.Text(0));
  // Gathered in full before the first deletion, so that the query doesn't walk a table that is
  // changing under it.
  std::vector<std::string> paths;
  // A document with a match_user belongs to that user. Of the others, only profiles are
  // considered, by their own id, so a document elsewhere that happens to be named like a rival
  // stays.
  Rows documents = database.Query(
      "SELECT collection || '/' || id FROM documents "
      "WHERE coalesce(match_user, iif(collection = ?1, id, NULL)) IN (SELECT value FROM json_each(?2))",
      kProfilesCollection, ToText(rivals));
  while (documents.Next()) paths.push_back(documents.Text(0));
  for (const std::string& path : paths) DeleteDocument(database, Path::Parse(path));
  ScoreTable scores(database, calendar);
  for (const Json& rival : rivals) scores.Remove(rival.get<std::string>());
  return static_cast<int>(rivals.size());
}

}  // namespace backend
