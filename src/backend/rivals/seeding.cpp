#include "backend/rivals/seeding.h"

#include <fmt/format.h>

#include "backend/documents/document_table.h"
#include "backend/leaderboard/score_table.h"

namespace backend {
namespace {

constexpr int kRecordVersion = 1;

// Spreads the rivals' last matches over the past days, in an order unrelated to their Elo.
std::chrono::hours TimeSinceLastMatch(int number) { return std::chrono::hours(1 + number * 37 % 101); }

void SetText(Json& fields, const char* name, std::string_view text) { fields[name]["stringValue"] = text; }

void SetInteger(Json& fields, const char* name, int number) { fields[name]["integerValue"] = std::to_string(number); }

Json& AddArray(Json& fields, const char* name) { return fields[name]["arrayValue"]["values"] = Json::array(); }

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
    SetInteger(action, "Turn", static_cast<int>(actions.size()));
    SetInteger(action, "CardType", pick.cardType);
    SetInteger(action, "TroopId", pick.troopId);
    SetInteger(action, "TroopLevel", pick.troopLevel);
  }
  return fields;
}

}  // namespace

void SeedRivals(Database& database, const Roster& roster, const Calendar& calendar, Timestamp now) {
  ScoreTable scores(database, calendar);
  int number = 0;
  for (const Rival& rival : roster.rivals) {
    const std::string id = fmt::format("rival-{:03}", ++number);
    SaveDocument(database, Path::Parse(kProfilesCollection).Child(id),
                 Profile(rival, id, now - TimeSinceLastMatch(number)), now, /*writer=*/"");
    SaveDocument(database, Path::Parse(fmt::format("{}/{}/list/{}", kMatchesCollection, rival.elo, id)),
                 RecordedMatch(rival, id), now, /*writer=*/"");
    scores.Report(roster.leaderboard, id, rival.elo, /*overrides=*/true, now);
    scores.Describe(roster.leaderboard, id, rival.name, fmt::format(R"({{"IconId":{}}})", rival.icon));
  }
}

}  // namespace backend
