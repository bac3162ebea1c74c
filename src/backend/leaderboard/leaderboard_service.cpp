/*
 * Serves leaderboard pages and takes in score reports and player descriptions. Handle sends GET
 * requests to ReadPage or ReadRange, which look up a ranking and its rows within one Read and
 * share PageResponse. Everything else goes to Write, which deciphers the form and calls Apply once
 * for each board within one Write on the database. ScoreTable does the ranking work, and this code
 * turns parameters into its arguments.
 */
#include "backend/leaderboard/leaderboard_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/base/call.h"
#include "backend/base/database.h"
#include "backend/base/json.h"
#include "backend/cipher.h"

namespace backend {
namespace {

// A larger "maxRow" is cut to this without an error, while the two limits below refuse the
// request.
constexpr std::uint32_t kMaxPageRows = 100;
constexpr size_t kMaxBoardsPerWrite = 32;
constexpr size_t kMaxFieldBytes = 4096;

// The range test needs enumerators without gaps between the first and the last. A number outside
// them is refused, so callers get one of the named choices.
template <class Enum>
Enum Choice(const Parameters& query, std::string_view name, Enum first, Enum last) {
  const auto value = static_cast<Enum>(query.Number<int>(name));
  if (value < first || value > last) throw Refusal(fmt::format("Unknown \"{}\"", name));
  return value;
}

// The number is read as unsigned and capped before the cast, so the result lies between 0 and 100:
// a "maxRow" of 500 gives 100.
int RowCount(const Parameters& query) {
  return static_cast<int>(std::min(query.Number<std::uint32_t>("maxRow"), kMaxPageRows));
}

// The user's own row is sent when it is on the page, which is the only case in which the game uses it.
HttpResponse PageResponse(const std::vector<ScoreRow>& rows, std::int64_t total, std::string_view user) {
  Json page = {{"code", 0}, {"maxRange", total}, {"scores", Json::array()}};
  Json& scores = page["scores"];
  for (const ScoreRow& row : rows) {
    scores.push_back({{"userId", row.userId},
                      {"userName", row.userName},
                      {"value", row.value},
                      {"rank", row.rank},
                      {"metadata", row.metadata}});
    // The row just added is copied, so "playerScore" has the same members as its entry in the
    // list. Without it on the page, the member is absent.
    if (row.userId == user) page["playerScore"] = scores.back();
  }
  return JsonResponse(page);
}

// The game sends every value as a text, lists included; a value of another kind reads as its JSON.
Parameters Decipher(const Parameters& form, std::string_view key) {
  // Text that is not Base64 and text that does not decipher end in the same refusal.
  const std::optional<std::string> cipher = Base64Decode(form.Text("data"));
  const std::optional<std::string> text = cipher ? XxteaDecrypt(*cipher, key) : std::nullopt;
  if (!text) throw Refusal(Status::Forbidden, "\"data\" is not enciphered with this server's leaderboard key");
  const Json object = ParseObject(*text);
  HttpFields fields;
  for (const auto& [name, value] : object.items()) {
    fields.emplace_back(name, value.is_string() ? value.get<std::string>() : ToText(value));
    // Measured after the conversion, so a list counts with the length of its JSON text.
    if (fields.back().second.size() > kMaxFieldBytes) throw Refusal("A value is too long");
  }
  return Parameters(std::move(fields));
}

// "ids" takes precedence over "id". It arrives as a text, since Decipher writes lists out as JSON,
// and so is parsed again here. Malformed JSON gives a discarded value, which is no array and is
// refused like one of more than 32 entries.
std::vector<std::string> BoardsOf(const Parameters& fields) {
  const std::optional<std::string> list = fields.Find("ids");
  if (!list) return {fields.Text("id")};
  const Json ids = Json::parse(*list, nullptr, /*allow_exceptions=*/false);
  if (!ids.is_array() || ids.size() > kMaxBoardsPerWrite) throw Refusal("\"ids\" must be a short array of texts");
  std::vector<std::string> boards;
  for (const Json& id : ids) boards.push_back(AsText(id, "ids"));
  return boards;
}

}  // namespace

LeaderboardService::LeaderboardService(Database& database, const Settings& settings)
    : database(database), scores(database, Calendar(settings.timeZone)), key(settings.leaderboardKey) {}

HttpResponse LeaderboardService::Handle(const Call& call) {
  if (call.request.method != "GET") return Write(call);
  if (call.path == "range-scores") return ReadRange(call);
  if (call.path == "top" || call.path == "center" || call.path == "more" || call.path == "scores")
    return ReadPage(call);
  call.RefusePath();
}

HttpResponse LeaderboardService::ReadPage(const Call& call) {
  const Parameters& query = call.query;
  // An absent user is an empty text. Apply accepts no score under an empty id, so "center" then
  // finds no row to centre on and gives an empty page.
  const std::string user = query.Find("userId").value_or("");
  const TimeSpan span = Choice(query, "timeSpan", TimeSpan::Month, TimeSpan::AllTime);
  // "scores" does not read "timeForm" and shows the current period.
  const TimeForm form =
      call.path == "scores" ? TimeForm::Current : Choice(query, "timeForm", TimeForm::Current, TimeForm::Last);
  const std::uint32_t fromRow =
      call.path == "more" || call.path == "scores" ? query.Number<std::uint32_t>("fromRow") : 0;
  const int count = RowCount(query);
  // The ranking and its rows are read together, so that the total and the ranks describe the same
  // board.
  const auto [rows, total] = database.Read([&] {
    const Ranking ranking = scores.Find(query.Text("id"), span, form, call.now);
    return std::pair(call.path == "center" ? scores.Around(ranking, user, count) : scores.Page(ranking, fromRow, count),
                     ranking.size);
  });
  return PageResponse(rows, total, user);
}

HttpResponse LeaderboardService::ReadRange(const Call& call) {
  const Parameters& query = call.query;
  const auto minScore = query.Number<std::uint64_t>("minScore");
  auto [rows, total] = database.Read([&] {
    const Ranking ranking = scores.Find(query.Text("id"), TimeSpan::AllTime, TimeForm::Current, call.now);
    // The number of scores above the maximum is also the row of the first score in range. With
    // scores 90, 80, 70 and 60 and a range of 70 to 80, one lies above, so the page starts at 80,
    // which keeps rank 2.
    const std::int64_t firstInRange = scores.CountAbove(ranking, query.Number<std::uint64_t>("maxScore"));
    return std::pair(scores.Page(ranking, firstInRange + query.Number<std::uint32_t>("fromRow"), RowCount(query)),
                     ranking.size);
  });
  // The lower bound is applied after the page was read: in that example 60 is dropped here. A page
  // may thus be shorter than asked for, while the total still counts the whole ranking.
  std::erase_if(rows, [&](const ScoreRow& row) { return row.value < minScore; });
  return PageResponse(rows, total, "");
}

HttpResponse LeaderboardService::Write(const Call& call) {
  call.RequireMethod("POST");
  // Deciphering comes before the path is looked at, so "register" needs the key as well.
  const Parameters fields = Decipher(call.Form(), key);
  // Any game that holds the key may report, so there is nothing to remember.
  if (call.path == "register") return JsonResponse({{"code", 0}, {"appId", fields.Text("appId")}});
  database.Write([&] {
    for (const std::string& board : BoardsOf(fields)) Apply(call, fields, board);
  });
  return JsonResponse({{"code", 0}});
}

// The singular and plural forms of a path are handled alike, because BoardsOf has already settled
// which boards are meant.
void LeaderboardService::Apply(const Call& call, const Parameters& fields, std::string_view board) {
  const std::string user = fields.Text("userId");
  if (user.empty() || board.empty()) throw Refusal("The ids of the user and the leaderboard must not be empty");
  if (call.path == "report-v3" || call.path == "reports-v3") {
    // An absent "override" does not equal "true", so a lower score then leaves the old one in
    // place.
    scores.Report(board, user, fields.Number<std::uint64_t>("score"), fields.Find("override") == "true", call.now);
    // An empty text tells Describe to keep what is stored, so a report without metadata erases
    // neither the name nor the metadata.
    scores.Describe(board, user, "", fields.Find("metadata").value_or(""));
  } else if (call.path == "update-name" || call.path == "update-names") {
    scores.Describe(board, user, fields.Text("userName"), "");
  } else if (call.path == "update-meta" || call.path == "update-metas") {
    scores.Describe(board, user, "", fields.Text("metadata"));
  } else if (call.path == "update" || call.path == "update-datas") {
    const Json row = ParseObject(fields.Text("data"));
    scores.Describe(board, user, OptionalTextMember(row, "userName").value_or(""),
                    OptionalTextMember(row, "metadata").value_or(""));
  } else {
    call.RefusePath();
  }
}

}  // namespace backend
